/*
 * Walks the hero's and the worm's bodies in and out of real trigger volumes and compares what each
 * zone asked of its place with an expected journal. Play hands over the journal and empties it, so
 * every check sees just the frames since the previous one. Most tests play two frames first,
 * letting the zone start before anyone enters. Frames last 0.02 s, and where rounding can shift a
 * run by a frame the tests accept a small range. Cases cover the three kinds of zone, who counts
 * as the player, combat, mounting and faulty set-ups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "game/triggers/cta_trigger.hpp"
#include "game/triggers/interaction_trigger.hpp"
#include "game/triggers/spend_trigger.hpp"
#include "game/triggers/toggle_trigger.hpp"
#include "support/case_name.hpp"
#include "trigger_scene.hpp"

namespace burrow::test {
namespace {

// Counts whole entries that match exactly, for tests where other entries do not matter.
int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

using Triggers = TriggerScene;

// Each kind acts on its place when it runs and when the player leaves; the player's body is the
// only one that counts.
struct KindCase {
  const char* what;
  // Builds the zone (delay 0.1 s, once) and returns its object.
  GameObject* (*make)(TriggerScene&);
  // Compared as a complete journal, so a second run in the same visit fails the case just as a
  // missing one does.
  Journal whileInside;
  Journal onLeaving;
};

class TriggerKinds : public TriggerScene, public ::testing::WithParamInterface<KindCase> {};

// Thirty frames are 0.6 s, far beyond the 0.1 s delay, which leaves room for an unwanted repeat to
// show up.
TEST_P(TriggerKinds, RunAfterTheDelayAndCloseOnLeaving) {
  const KindCase& c = GetParam();
  c.make(*this);
  Play(2);
  Walk(hero, kInside);
  EXPECT_EQ(Play(30), c.whileInside);
  Walk(hero, kOutside);
  EXPECT_EQ(Play(3), c.onLeaving);
}

// Each instantiation has the same plain signature, so the table can hold them as function pointers
// even though the trigger and place types differ.
template <typename TTrigger, typename TPlace>
GameObject* Make(TriggerScene& scene) {
  return scene.MakeZone<TTrigger, TPlace>(Setting(0.1f)).object;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerKinds,
    ::testing::Values(KindCase{"interaction", &Make<InteractionTrigger, FakeInteractable>, {"interact"}, {}},
                      KindCase{"spend", &Make<SpendTrigger, FakeSpendable>, {"spend"}, {"stop"}},
                      KindCase{"toggle", &Make<ToggleTrigger, FakeTogglable>, {"on"}, {"off"}}),
    NameFromWhat{});

// While mounted only the worm's body is the player, on foot only the hero's.
struct BodyCase {
  const char* what;
  bool mounted;
  bool wormWalksIn;
  int interactions;
};

class TriggerBodies : public TriggerScene, public ::testing::WithParamInterface<BodyCase> {};

// The mounted flag is set directly, before the zone exists, so this covers the check made on entry
// and not the reaction to a mount signal.
TEST_P(TriggerBodies, OnlyTheBodyInControlCounts) {
  const BodyCase& c = GetParam();
  player.mounted = c.mounted;
  MakeZone<InteractionTrigger, FakeInteractable>(Setting(0.0f));
  Play(2);
  Walk(c.wormWalksIn ? worm : hero, kInside);
  EXPECT_EQ(Count(Play(10), "interact"), c.interactions);
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerBodies,
                         ::testing::Values(BodyCase{"on foot the hero", false, false, 1},
                                           BodyCase{"on foot not the worm", false, true, 0},
                                           BodyCase{"mounted the worm", true, true, 1},
                                           BodyCase{"mounted not the hero", true, false, 0}),
                         NameFromWhat{});

TEST_F(Triggers, ADelayOfZeroRunsOnTheFirstFrameInside) {
  MakeZone<InteractionTrigger, FakeInteractable>(Setting(0.0f));
  Play(2);
  Walk(hero, kInside);
  EXPECT_EQ(FramesUntil("interact", 5), 1);
}

// At 0.02 s a frame the whole 0.5 s takes 25 frames, with up to two more for the run itself and
// rounding. A delay that resumed from the first visit would need only about 5.
TEST_F(Triggers, LeavingBeforeTheDelayRunsNothingAndComingBackWaitsTheWholeDelayAgain) {
  MakeZone<InteractionTrigger, FakeInteractable>(Setting(0.5f));
  Play(2);
  Walk(hero, kInside);
  EXPECT_TRUE(Play(20).empty()) << "0.4 s of 0.5";
  Walk(hero, kOutside);
  EXPECT_TRUE(Play(30).empty());
  Walk(hero, kInside);
  const int frames = FramesUntil("interact", 60);
  EXPECT_GE(frames, 25) << "the full 0.5 s again, not the 0.1 s left";
  EXPECT_LE(frames, 27);
  EXPECT_TRUE(Play(60).empty()) << "once per visit";
}

// Here the body is in place before the volume is created, so no one walks across its edge after
// the start; the zone must still count the visit, and once only.
TEST_F(Triggers, AHeroStandingInAZoneFromTheStartIsCountedOnceItStarts) {
  Walk(hero, kInside);
  MakeZone<InteractionTrigger, FakeInteractable>(Setting(0.0f));
  EXPECT_EQ(Count(Play(5), "interact"), 1);
}

// Whether the place can be used is decided on entry. Turning it usable three frames later does not
// revive the visit, though the 60 frames that follow are 1.2 s against a delay of 0.1.
TEST_F(Triggers, APlaceThatCannotBeUsedOnEntryIsLeftAloneForTheWholeVisit) {
  auto zone = MakeZone<InteractionTrigger, FakeInteractable>(Setting(0.1f));
  zone.place->canInteract = false;
  Play(2);
  Walk(hero, kInside);
  Play(3);
  zone.place->canInteract = true;
  EXPECT_TRUE(Play(60).empty()) << "usable now, but the visit began without it";
  Walk(hero, kOutside);
  Play(2);
  Walk(hero, kInside);
  EXPECT_EQ(Count(Play(30), "interact"), 1) << "a new visit";
}

// Both zones write the same word into one journal, so the count alone cannot tell which of them
// ran; the frozen zone's timer, still at 0.1 s, settles it. The remaining 0.1 s is 5 frames, hence
// the range of 5 to 7.
TEST_F(Triggers, FightingFreezesTheWaitUnlessTheZoneIgnoresCombat) {
  auto frozen = MakeZone<InteractionTrigger, FakeInteractable>(Setting(0.2f), {}, "Frozen");
  auto free = MakeZone<InteractionTrigger, FakeInteractable>(Setting(0.2f), {}, "Free");
  free.trigger->_checkIfCanTick = false;
  Play(2);
  Walk(hero, kInside);
  Play(5);  // 0.1 s of 0.2
  player.inCombat = true;
  EXPECT_EQ(Count(Play(60), "interact"), 1) << "only the zone that ignores combat ran";
  EXPECT_NEAR(frozen.trigger->Model()->DelayTimer().Value(), 0.1f, 1e-4f) << "stood still through the fight";
  player.inCombat = false;
  const int frames = FramesUntil("interact", 20);
  EXPECT_GE(frames, 5) << "the frozen zone goes on where it stopped";
  EXPECT_LE(frames, 7);
}

TEST_F(Triggers, AContinuousSpendZoneSpendsAboutTenTimesASecondUntilThePriceIsFilled) {
  auto zone = MakeZone<SpendTrigger, FakeSpendable>(Setting(0.0f, 0.1f, true));
  Play(2);
  Walk(hero, kInside);
  const int spends = Count(Play(50), "spend");
  // The cooldown is counted down one frame after each run, so 0.02 s frames take 6 or 7 per run.
  EXPECT_GE(spends, 7);
  // Fifty frames with the first run at once give 8 runs at 7 frames each or 9 at 6, so the bounds
  // leave one to spare on both sides.
  EXPECT_LE(spends, 10);

  // The target is set relative to the steps already spent, so the second spend from here fills it.
  // The hero never leaves, yet "stop" arrives and spending does not begin again.
  zone.place->stepsToFill = zone.place->steps + 2;
  const Journal rest = Play(50);
  EXPECT_EQ(rest, (Journal{"spend", "spend", "stop"})) << "filling the price ends the visit at once";
  EXPECT_TRUE(Play(10).empty());
}

// The first spend is taken by Play(1) and thrown away. One second of fighting would otherwise
// allow about eight more; the empty journal also shows that combat does not end the visit, as that
// would write "stop".
TEST_F(Triggers, FightingPausesSpending) {
  MakeZone<SpendTrigger, FakeSpendable>(Setting(0.0f, 0.1f, true));
  Play(2);
  Walk(hero, kInside);
  Play(1);
  player.inCombat = true;
  EXPECT_TRUE(Play(50).empty());
}

// The order matters: the worm enters while the hero is in control, so its entry is ignored.
// Mounting then closes the hero's visit but does not look again at bodies already inside.
// SetMounted is used because the zone has to hear the change. After dismounting, the hero is still
// inside too, and nothing is toggled in either direction.
TEST_F(Triggers, MountingInsideAToggleZoneTogglesItOffAndTheWormMustComeBackIn) {
  MakeZone<ToggleTrigger, FakeTogglable>(Setting(0.0f));
  Play(2);
  Walk(hero, kInside);
  EXPECT_EQ(Play(3), Journal{"on"});
  Walk(worm, kInside);
  EXPECT_TRUE(Play(3).empty()) << "the worm is no player while the hero walks";
  player.SetMounted(true);
  EXPECT_EQ(Play(30), Journal{"off"}) << "the worm was already inside: it has to walk in again";
  Walk(worm, kOutside);
  Play(2);
  Walk(worm, kInside);
  EXPECT_EQ(Play(3), Journal{"on"});
  player.SetMounted(false);
  EXPECT_TRUE(Play(3).empty()) << "dismounting ends nothing";
}

// The hero stays inside throughout, so the single "off" also shows that the zone does not switch
// the place on again during the same visit.
TEST_F(Triggers, APlaceFinishingByItselfIsToggledOff) {
  auto zone = MakeZone<ToggleTrigger, FakeTogglable>(Setting(0.0f));
  Play(2);
  Walk(hero, kInside);
  Play(3);
  zone.place->done.Notify();
  EXPECT_EQ(Play(10), Journal{"off"});
}

// Built by hand because MakeZone adds a place. The hero stands inside for 30 frames, so an error
// repeated per frame would show up as extra entries.
TEST_F(Triggers, AZoneWithoutItsPlaceSaysSoOnceAndStaysInert) {
  GameObject& object = engine.scene().CreateGameObject("Lonely Zone");
  object.AddComponent<SphereCollider>(2.0f).setIsTrigger(true);
  auto& trigger = object.AddComponent<SpendTrigger>();
  Play(2);
  Walk(hero, kInside);
  Play(30);
  // Errors that do not mention a zone are dropped, so messages from the rest of the level cannot
  // upset the exact comparison.
  std::vector<std::string> zoneErrors = log.Messages(LogLevel::Error);
  std::erase_if(zoneErrors, [](const std::string& m) { return m.find("Zone") == std::string::npos; });
  EXPECT_EQ(zoneErrors,
            std::vector<std::string>{"SpendTrigger on 'Lonely Zone': no ISpendable on the object or "
                                     "its parents; the zone stays inert"});
  EXPECT_EQ(trigger.Model(), nullptr);
}

// Only the pad has a collider and a trigger; the place sits on the parent, so the zone works only
// if its search goes up the hierarchy.
TEST_F(Triggers, APlaceOnAParentServesTheZone) {
  GameObject& building = engine.scene().CreateGameObject("Building");
  building.AddComponent<FakeTogglable>(journal);
  GameObject& pad = engine.scene().CreateGameObject("Pad");
  pad.transform().SetParent(&building.transform(), false);
  pad.AddComponent<SphereCollider>(2.0f).setIsTrigger(true);
  pad.AddComponent<ToggleTrigger>();
  Play(2);
  Walk(hero, kInside);
  EXPECT_EQ(Play(3), Journal{"on"});
}

// A NaN compares false with everything, so a plain test for values below zero would let it
// through; both bad values must end up as zero. The zone is continuous and has no cooldown, which
// gives it many runs in 30 frames, yet each warning appears once.
TEST_F(Triggers, BadTimesCountAsZeroAndAreLoggedOnce) {
  MakeZone<InteractionTrigger, FakeInteractable>(
      Setting(-1.0f, std::numeric_limits<float>::quiet_NaN(), true));
  Play(2);
  Walk(hero, kInside);
  EXPECT_EQ(FramesUntil("interact", 3), 1);
  Play(30);
  const auto warnings = log.Messages(LogLevel::Warning);
  EXPECT_EQ(std::count_if(
                warnings.begin(), warnings.end(),
                [](const std::string& m) { return m.find("_triggerDelaySeconds -1") != std::string::npos; }),
            1);
  EXPECT_EQ(
      std::count_if(warnings.begin(), warnings.end(),
                    [](const std::string& m) { return m.find("_triggerCooldown nan") != std::string::npos; }),
      1);
}

}  // namespace
}  // namespace burrow::test
