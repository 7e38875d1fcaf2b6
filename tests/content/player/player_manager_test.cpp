/*
 * Checks the player manager's part in the game: passing the stick on, locking hero and worm,
 * mounting and dismounting, respawning, and what it logs on quitting. The tests run on the small
 * player level, whose positions and fields of view supply the expected numbers. Most follow the
 * same path: move someone or hold the stick, run frames, then read the movement locks of both
 * models. On foot the worm is locked, while riding the hero is, and during a placement or a camera
 * navigation both are.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/collision/collider.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "player_level_fixture.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

// Every frame of input the player manager hands on.
class InputJournal {
 public:
  // The observation is bound to this object, so the journal must not outlive the manager. As a
  // local of the test it is gone before TearDown quits the engine.
  explicit InputJournal(PlayerManager& manager) : _manager(manager) { manager.InputUpdate().Observe(Cb()); }
  ~InputJournal() { _manager.InputUpdate().RemoveObservation(Cb()); }
  // A copy would share the manager without being the bound object, and its destructor would try to
  // remove an observation it never made.
  InputJournal(const InputJournal&) = delete;
  InputJournal& operator=(const InputJournal&) = delete;
  std::vector<PlayerInputEvent> events;

 private:
  // Built afresh for adding and for removing; removal relies on two callbacks bound to the same
  // method and object being equal.
  Callback<void(const PlayerInputEvent&)> Cb() {
    return Callback<void(const PlayerInputEvent&)>::Bind<&InputJournal::OnInput>(this);
  }
  void OnInput(const PlayerInputEvent& input) { events.push_back(input); }
  PlayerManager& _manager;
};

TEST_F(PlayerLevelTest, TheGameStartsOnFootWithTheWormLockedAndSaysSo) {
  EXPECT_EQ(manager->CurrentNavigation(), NavigationType::Dismounted);
  EXPECT_FALSE(HeroModel().IsMovementLocked().Value());
  EXPECT_TRUE(WormModel().IsMovementLocked().Value());
  EXPECT_EQ(worm->CurrentState().Value(), WormState::AboveGround);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "PlayerManager: navigation Dismounted"));
  // The streamed front() is evaluated only when the check fails, and then there is at least one
  // message to read.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

struct StickCase {
  const char* what;
  glm::vec2 axes;
  bool valid;
  // Expected speed as a share of the hero's speed stat.
  float speedShare;
};

class StickTest : public PlayerLevelTest, public ::testing::WithParamInterface<StickCase> {};

// The limit of a tenth is inclusive, and speed grows with the deflection: 0.1 gives a tenth of the
// speed stat. A full diagonal has length 1.41 and is cut back to 1, so it is no faster than
// straight up.
TEST_P(StickTest, OnlyADeflectionOfATenthMovesAndNoneMovesFasterThanFull) {
  const StickCase& c = GetParam();
  InputJournal journal(*manager);
  const glm::vec3 start = Hero().position();
  Hold(c.axes);
  RunFor(0.5f);
  ASSERT_FALSE(journal.events.empty());
  const PlayerInputEvent& last = journal.events.back();
  EXPECT_EQ(last.isValidInput, c.valid);
  // The direction reaches listeners even when it is too small to count.
  const glm::vec2 stick = glm::length(c.axes) > 1.0f ? glm::normalize(c.axes) : c.axes;
  // Stick up is world +z and stick right is world +x on this level.
  EXPECT_NEAR(last.direction.z, stick.y, 1e-4f);
  EXPECT_NEAR(last.direction.x, stick.x, 1e-4f);
  const PlayerMovementController& mover = *manager->GetHeroController()->Movement();
  EXPECT_NEAR(glm::length(mover.Velocity()), HeroModel().MoveSpeed().Value() * c.speedShare, 1e-3f);
  EXPECT_EQ(glm::distance(Hero().position(), start) > 0.1f, c.valid);
}

INSTANTIATE_TEST_SUITE_P(Deflections, StickTest,
                         ::testing::Values(StickCase{"JustBelowATenth", {0.0f, 0.09f}, false, 0.0f},
                                           StickCase{"ATenth", {0.0f, 0.1f}, true, 0.1f},
                                           StickCase{"FullStraight", {0.0f, 1.0f}, true, 1.0f},
                                           StickCase{"FullDiagonal", {1.0f, 1.0f}, true, 1.0f}),
                         NameFromWhat());

// The three locks are independent flags on the model, and the hero is locked while at least one is
// set.
struct LockCase {
  const char* what;
  bool hard;
  bool active;
  bool special;
};

class LockTest : public PlayerLevelTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, AnyLockStopsTheHeroAndTakesHisAgentOff) {
  const LockCase& c = GetParam();
  // The setters are reached through the concrete class. It needs the burrow:: prefix because the
  // fixture's HeroModel() method hides the class name here.
  auto& model = static_cast<burrow::HeroModel&>(HeroModel());
  model.SetHardMovementLock(c.hard);
  model.SetActiveMovementLock(c.active);
  model.SetSpecialMovementLock(c.special);
  const bool locked = c.hard || c.active || c.special;
  const glm::vec3 start = Hero().position();
  Hold({0.0f, 1.0f});
  RunFor(0.3f);
  EXPECT_EQ(model.IsMovementLocked().Value(), locked);
  // The agent is switched off with the lock and not merely left without input, so both the agent
  // and the distance walked are checked.
  EXPECT_EQ(manager->GetHeroController()->Movement()->Agent()->enabled(), !locked);
  EXPECT_EQ(glm::distance(Hero().position(), start) > 0.1f, !locked);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockTest,
                         ::testing::Values(LockCase{"None", false, false, false},
                                           LockCase{"Navigation", true, false, false},
                                           LockCase{"Mounting", false, true, false},
                                           LockCase{"UndergroundAttack", false, false, true},
                                           LockCase{"NavigationAndAttack", true, false, true}),
                         NameFromWhat());

TEST_F(PlayerLevelTest, TouchingTheMountPointLocksBothForThePlacementThenTheHeroRides) {
  Hero().setPosition(Named("MountPoint").position());
  ASSERT_TRUE(RunUntil([&] { return manager->IsMounted(); }, 1.0f));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "PlayerManager: navigation Mounted"));
  EXPECT_EQ(Hero().parent(), worm->HeroAnchorPoint());
  // The placement ends somewhere between the two looks, at 0.2 s and 0.45 s. Until then both are
  // locked; afterwards the worm is free and the hero stays locked as its rider.
  RunFor(0.2f);
  EXPECT_TRUE(HeroModel().IsMovementLocked().Value());
  EXPECT_TRUE(WormModel().IsMovementLocked().Value());
  RunFor(0.25f);
  EXPECT_TRUE(HeroModel().IsMovementLocked().Value());
  EXPECT_FALSE(WormModel().IsMovementLocked().Value());
  // Near zero in local space means he sits right on the worm's anchor and is carried along with
  // it.
  EXPECT_LT(glm::length(Hero().localPosition()), 1e-4f);
  EXPECT_FALSE(manager->GetHeroController()->HeroCollider()->enabled());

  // Touching it again while riding changes nothing.
  const size_t mountedLines = log.Messages(LogLevel::Info).size();
  // Three units north of the mount point is z = -9, just on the sand side of the shore at -10.
  Worm().setPosition(Named("MountPoint").position() + glm::vec3(0.0f, 0.0f, 3.0f));
  RunFor(0.5f);
  EXPECT_TRUE(manager->IsMounted());

  // The worm carries him to the dismount point; he steps off onto its anchor.
  Worm().setPosition(Named("DismountPoint").position());
  ASSERT_TRUE(RunUntil([&] { return !manager->IsMounted(); }, 1.0f));
  EXPECT_GT(log.Messages(LogLevel::Info).size(), mountedLines);
  // Stepping off takes the same time as mounting, but ends the other way round, with the hero free
  // and the worm locked.
  RunFor(0.2f);
  EXPECT_TRUE(HeroModel().IsMovementLocked().Value());
  EXPECT_TRUE(WormModel().IsMovementLocked().Value());
  RunFor(0.25f);
  EXPECT_FALSE(HeroModel().IsMovementLocked().Value());
  EXPECT_TRUE(WormModel().IsMovementLocked().Value());
  // The dock is 8 south of the dismount point, at (-20, 0, -12), so he lands on the platform
  // although the worm stopped on the sand.
  const glm::vec3 anchor = Named("DismountPoint").transform().Find("Dock")->position();
  EXPECT_LT(glm::distance(Hero().position(), anchor), 0.3f);
  EXPECT_TRUE(manager->GetHeroController()->HeroCollider()->enabled());
}

TEST_F(PlayerLevelTest, ALethalBlowWhileRidingEmptiesTheCargoAndPutsBothBackOnFoot) {
  Mount();
  RunFor(1.2f);  // the camera has taken the riding field of view
  EXPECT_NEAR(CameraFov(), 62.0f, 0.01f);
  ResourcesSystem& resources = System<ResourcesSystem>();
  resources.PlayerCollectResources("Scrap", 12);
  ASSERT_EQ(resources.PlayerResources().GetAmount("Scrap"), 12);
  // Five more than full health, so the blow kills however large the stat is.
  heroes->DealHeroDamage(HeroModel().MaxHealth().Value() + 5.0f);
  engine.Tick(FRAME);

  EXPECT_EQ(resources.PlayerResources().GetAmount("Scrap"), 0);
  // The 12 scrap must not turn up in the vault either: the cargo is lost to the player, not
  // banked.
  EXPECT_EQ(resources.VaultResources().GetAmount("Scrap"), 0);
  EXPECT_FLOAT_EQ(HeroModel().Health().Value(), HeroModel().MaxHealth().Value());
  EXPECT_FALSE(manager->IsMounted());
  EXPECT_LT(glm::distance(Hero().position(), Named("HeroRespawn").position()), 0.3f);
  EXPECT_LT(glm::distance(Worm().position(), Named("WormRespawn").position()), 0.3f);
  EXPECT_EQ(worm->CurrentState().Value(), WormState::AboveGround);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "HeroesSystem: hero respawned"));
  RunFor(1.2f);
  // 48 is the on-foot value this level file sets, as 62 is its riding value.
  EXPECT_NEAR(CameraFov(), 48.0f, 0.01f);
  // The camera shows the drop the cargo was left in; the hero moves again once it is back.
  EXPECT_TRUE(RunUntil([&] { return !HeroModel().IsMovementLocked().Value(); }));
}

// The respawn comes right after mounting, while the placement is still under way. Half a second
// outlasts the placement, so a leftover step of it would show as a hero pulled back to the worm or
// as wrong locks.
TEST_F(PlayerLevelTest, ARespawnDuringAPlacementIsNotUndoneByIt) {
  Hero().setPosition(Named("MountPoint").position());
  ASSERT_TRUE(RunUntil([&] { return manager->IsMounted(); }, 1.0f));
  manager->RespawnHero();
  RunFor(0.5f);
  EXPECT_FALSE(manager->IsMounted());
  EXPECT_LT(glm::distance(Hero().position(), Named("HeroRespawn").position()), 0.3f);
  EXPECT_FALSE(HeroModel().IsMovementLocked().Value());
  EXPECT_TRUE(WormModel().IsMovementLocked().Value());
}

TEST_F(PlayerLevelTest, ACameraNavigationLocksBothUntilTheCameraIsBack) {
  NavigationSystem& navigation = System<NavigationSystem>();
  ASSERT_NE(navigation.NavigateTo(Named("Hole"), 1.0f), nullptr);
  // The navigation may start some frames after the request, so the locks are read only once it is
  // running.
  ASSERT_TRUE(RunUntil([&] { return navigation.IsNavigating(); }, 1.0f));
  EXPECT_TRUE(HeroModel().IsMovementLocked().Value());
  EXPECT_TRUE(WormModel().IsMovementLocked().Value());
  const glm::vec3 start = Hero().position();
  // The stick stays held to the end of the test: it does nothing while the camera is away, and
  // moves him without a new push once the lock is lifted.
  Hold({0.0f, 1.0f});
  RunFor(0.5f);
  EXPECT_LT(glm::distance(Hero().position(), start), 1e-3f);

  ASSERT_TRUE(RunUntil([&] { return !navigation.IsNavigating(); }, 10.0f));
  EXPECT_FALSE(HeroModel().IsMovementLocked().Value());
  RunFor(0.3f);
  EXPECT_GT(glm::distance(Hero().position(), start), 0.5f);
}

TEST_F(PlayerLevelTest, QuittingSaysWhereBothAreAndHowLongTheWormIs) {
  // Read before quitting, while the worm is still there to ask.
  const int32_t segments = worm->BodySegmentsCount();
  EXPECT_GE(segments, 3);
  // TearDown quits the engine once more, so Quit has to bear a second call.
  engine.Quit();
  const std::string expected =
      "PlayerManager: quit with hero at (0.00, 0.00, -20.00), worm at (0.00, 0.00, 5.00), " +
      std::to_string(segments) + " body segments";
  bool found = false;
  // The whole line has to match, so the two decimals, the starting positions from the level file
  // and the segment count are all checked at once.
  for (const std::string& line : log.Messages(LogLevel::Info)) found = found || line == expected;
  EXPECT_TRUE(found) << expected;
}

}  // namespace
}  // namespace burrow::test
