/*
 * Plays interaction zones on a real engine with a hero that is nothing but a sphere collider moved
 * by hand. Zones come either from level JSON through the reader and loader, or are assembled in
 * code by the derived fixture, which adds a usable place. The tests move the hero, tick a counted
 * number of fixed frames, then read the trigger's view, the canvas system's pool and the captured
 * log. A move has no effect on a zone until frames have run, so each one in the tests is followed
 * by a Play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/level/default_level.hpp"
#include "content/prefabs/main_canvas_prefabs.hpp"
#include "content/prefabs/trigger_prefabs.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/level/level_file.hpp"
#include "engine/level/level_loader.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/triggers/base_trigger_view.hpp"
#include "game/triggers/cta_trigger.hpp"
#include "game/triggers/cta_trigger_view.hpp"
#include "game/triggers/interaction_trigger.hpp"

namespace burrow {
namespace {

// With a fixed step, frame counts convert straight to time: 30 frames are 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec3 kInside{0.5f, 0.0f, 0.0f};
constexpr glm::vec3 kOutside{30.0f, 0.0f, 0.0f};

// The least a player manager can answer: never mounted, no worm, nothing locked on. Only the hero
// pointer carries information.
class Player final : public IPlayerManager {
 public:
  bool IsMounted() const override { return false; }
  const GameObject* HeroObject() const override { return hero; }
  const GameObject* WormObject() const override { return nullptr; }
  glm::vec3 ActorInControlPosition() const override { return {}; }
  bool HasLockedOnTarget() const override { return false; }
  void RespawnHero() override {}
  void OnDamaged(float) override {}
  void PlayLevelUp() override {}
  void PlayLootCollected() override {}

  // Not owned: the scene holds the object. It stays null until the fixture's constructor ends, so
  // the level starts with a manager that has no hero yet.
  const GameObject* hero = nullptr;
};

// A healing spot stand-in: counts its uses; its badge is the test's to switch.
class Spot final : public Behaviour, public IInteractable {
 public:
  IObservableValue<bool>& ShowBadge() override { return badge; }
  void Interact() override { ++uses; }
  bool CanInteract() const override { return true; }

  // Starts true, so a view bound to it has to show its badge before a test changes anything.
  ObservableValue<bool> badge{true};
  int uses = 0;
};

// A prepared engine with the main canvas, a running level over it, and the hero far outside.
class TriggerContent : public ::testing::Test {
 protected:
  // The order matters: the canvas must exist before CanvasSystem is given its controller, and the
  // level must run before LevelContext can wrap its context. The hero comes last and is put
  // outside before the first frame, so no zone begins with a visitor.
  TriggerContent() {
    PrepareEngine(engine);
    GameObject* canvas = Assets::Get(engine).Instantiate(kMainCanvasAddress);
    MainCanvasController* mainCanvas =
        canvas != nullptr ? canvas->GetComponent<MainCanvasController>() : nullptr;
    // Both entries name the same stat, and the attribute table below holds that single row with
    // "100", so rider and worm share one maximum.
    HeroConfigEntry rider("Rider");
    rider.SetStat("MaxHealthStat", "HeroMaxHealth");
    HeroConfigEntry worm("Worm");
    worm.SetStat("MaxHealthStat", "HeroMaxHealth");
    Context& context = level.Start(
        std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{})),
        std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))),
        std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"HeroMaxHealth", "100"}})),
        std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{rider, worm}), &player),
        std::make_unique<CanvasSystem>(mainCanvas));
    canvasSystem = context.GetInstanceByType<CanvasSystem>();
    levelContext = std::make_unique<LevelContext>(context);
    hero = &engine.scene().CreateGameObject("Hero");
    hero->AddComponent<SphereCollider>(0.3f);
    hero->transform().setPosition(kOutside);
    player.hero = hero;
  }
  // The engine quits while the level context is still in place, and only then is the context
  // released. The members are destroyed after both steps.
  ~TriggerContent() override {
    engine.Quit();
    levelContext->Release();
  }

  // Loads level objects from their JSON text as a level file lists them; returns the problems.
  std::vector<std::string> Place(const std::string& objects) {
    std::vector<std::string> problems;
    // The text is spliced unescaped into the document, so it must be a complete JSON array,
    // brackets included.
    const std::optional<LevelFile> file =
        LevelFileReader::Parse("zones.json", R"({"name": "Zones", "objects": )" + objects + "}", problems);
    // Text that does not parse loads nothing; the reader's problems are the whole answer.
    if (!file) return problems;
    const LevelLoadResult result = LevelLoader::Load(engine, *file, "zones.json");
    // Reader and loader problems end up in one list, so an empty result means neither step
    // complained.
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    return problems;
  }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  // Counts exact matches, each comparison adding 0 or 1. The total runs from the start of the
  // test, so later checks compare against everything said so far.
  size_t Interacts() const {
    size_t count = 0;
    for (const std::string& message : log.Messages(LogLevel::Info)) count += message == "Interact!";
    return count;
  }

  // Members are destroyed from the bottom up: the engine and its scene go before the level
  // context, the player and the level they may refer to, and the log capture goes last, so it
  // still hears the shutdown.
  LogCapture log;
  test::SavedLevel level;
  Player player;
  std::unique_ptr<LevelContext> levelContext;
  Engine engine;
  CanvasSystem* canvasSystem = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(TriggerContent, ATestPlaceOnAnInteractionZoneSaysInteractOnceAfterItsDelayWithTheRingCountingDown) {
  ASSERT_EQ(Place(R"([{"prefab": "Level/TestInteractiveEntity", "name": "Test Place",
                       "components": {"InteractionTrigger": {"_triggerDelaySeconds": 0.5}}}])"),
            std::vector<std::string>{});
  GameObject* place = engine.scene().Find("Test Place");
  ASSERT_NE(place, nullptr);
  auto* trigger = place->GetComponent<InteractionTrigger>();
  ASSERT_NE(trigger, nullptr);
  ASSERT_NE(place->transform().Find("ZoneRing"), nullptr) << "the zone wears its ground ring";
  // Two frames with the hero still outside, so the entry that follows is a real change.
  Play(2);

  hero->transform().setPosition(kInside);
  Play(10);
  GameObject* ring = trigger->TriggerView();
  ASSERT_NE(ring, nullptr) << "the ring came with the wait";
  Image* fill = ring->GetComponent<BaseTriggerView>()->ProgressImage();
  ASSERT_NE(fill, nullptr);
  // Ten frames are 0.167 s of the 0.5 s wait, so the ring should stand near 1 - 0.167 / 0.5 =
  // 0.67.
  EXPECT_GT(fill->FillAmount(), 0.6f);
  EXPECT_LT(fill->FillAmount(), 1.0f) << "set frame by frame, not eased";
  EXPECT_EQ(Interacts(), 0u);

  Play(22);  // 0.53 s inside: the wait is over, give or take the first frame's step
  EXPECT_EQ(Interacts(), 1u);
  // The trigger has let go of the ring, yet the local pointer can still be read because the view
  // is pooled, not destroyed.
  EXPECT_EQ(trigger->TriggerView(), nullptr);
  EXPECT_FALSE(ring->activeInHierarchy()) << "handed back to the canvas system";
  EXPECT_EQ(canvasSystem->PooledCount(kTriggerViewAddress, HudLayer::Rear), 1);
  // Three more seconds inside, six times the delay: a trigger that restarted its wait would speak
  // again here.
  Play(180);
  EXPECT_EQ(Interacts(), 1u) << "once per visit";
}

TEST_F(TriggerContent, LeavingEarlyTakesTheRingAwayAndTheNextVisitReusesIt) {
  ASSERT_EQ(Place(R"([{"prefab": "Level/TestInteractiveEntity", "name": "Test Place"}])"),
            std::vector<std::string>{});
  auto* trigger = engine.scene().Find("Test Place")->GetComponent<InteractionTrigger>();
  Play(2);
  hero->transform().setPosition(kInside);
  // Twenty frames are 0.33 s, too short for the wait this place has without a delay in its JSON,
  // so the visit ends unfinished.
  Play(20);
  GameObject* ring = trigger->TriggerView();
  ASSERT_NE(ring, nullptr);
  hero->transform().setPosition(kOutside);
  Play(2);
  EXPECT_FALSE(ring->activeInHierarchy());
  hero->transform().setPosition(kInside);
  Play(2);
  // Comparing pointers proves reuse: a freshly made ring would look the same but have another
  // address.
  EXPECT_EQ(trigger->TriggerView(), ring) << "the kept view, shown again";
  // The first visit left it at two thirds; a frame into the new one it is nearly full again.
  EXPECT_GT(ring->GetComponent<BaseTriggerView>()->ProgressImage()->FillAmount(), 0.95f)
      << "a full wait again";
  EXPECT_EQ(Interacts(), 0u);
}

// Two kinds of bad value part ways: one of the wrong type is a load problem, while a negative
// number loads, is logged as a warning and counts as no wait.
TEST_F(TriggerContent, BadTimingValuesAreRefusedOrTakenAsZero) {
  EXPECT_EQ(Place(R"([{"prefab": "Level/TestInteractiveEntity", "name": "Bad",
                       "components": {"InteractionTrigger": {"_triggerDelaySeconds": "soon"}}}])")
                .size(),
            1u)
      << "a text is no time";
  ASSERT_EQ(Place(R"([{"prefab": "Level/TestInteractiveEntity", "name": "Eager",
                       "components": {"InteractionTrigger": {"_triggerDelaySeconds": -3, "_continuous": false}}}])"),
            std::vector<std::string>{});
  Play(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Eager': _triggerDelaySeconds -3"));
  hero->transform().setPosition(kInside);
  // Two frames are 0.03 s, so an answer this early can only come from a wait of zero.
  Play(2);
  EXPECT_EQ(Interacts(), 1u) << "no wait at all";
}

// Puts a counting Spot and a CtaTrigger on one trigger sphere. The tests rely on the trigger
// finding the Spot on its own object.
class CtaContent : public TriggerContent {
 protected:
  CtaContent() {
    GameObject& object = engine.scene().CreateGameObject("Heal Spot");
    object.AddComponent<SphereCollider>(kInteractionZoneRadius).setIsTrigger(true);
    spot = &object.AddComponent<Spot>();
    trigger = &object.AddComponent<CtaTrigger>();
    // Written before the first frame runs. A wait of 0.25 s is 15 frames, which the counts below
    // step around.
    trigger->_setting._triggerDelaySeconds = 0.25f;
    Play(2);
  }
  // Null while no button is up, so a test must check the result before using it.
  CtaTriggerView* ButtonView() const {
    GameObject* view = trigger->Button();
    return view != nullptr ? view->GetComponent<CtaTriggerView>() : nullptr;
  }

  // Both belong to the scene and dangle once their object is destroyed.
  Spot* spot = nullptr;
  CtaTrigger* trigger = nullptr;
};

TEST_F(CtaContent, TheButtonComesAfterTheWaitWearsTheBadgeAndATapUsesThePlaceAndTakesItAway) {
  hero->transform().setPosition(kInside);
  Play(10);
  EXPECT_EQ(trigger->Button(), nullptr) << "still waiting";
  // 22 frames in all, 0.37 s, are past the 0.25 s wait; the first 10, 0.17 s, were not.
  Play(12);
  CtaTriggerView* view = ButtonView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Badge(), nullptr);
  EXPECT_TRUE(view->Badge()->ActiveSelf());
  // No frame runs between the change and the check, so the badge must follow the value's
  // notification, not a poll.
  spot->badge.Setup(false);
  EXPECT_FALSE(view->Badge()->ActiveSelf()) << "the badge follows the place";

  // The tap also acts within the call: the use is counted and the button gone before another
  // frame.
  ASSERT_TRUE(view->GetButton()->Click());
  EXPECT_EQ(spot->uses, 1);
  EXPECT_EQ(trigger->Button(), nullptr);
  EXPECT_FALSE(view->gameObject().activeInHierarchy());
  Play(60);
  EXPECT_EQ(trigger->Button(), nullptr) << "one button per visit";
}

TEST_F(CtaContent, LeavingOrDestroyingTheZoneTakesTheButtonAway) {
  hero->transform().setPosition(kInside);
  Play(30);
  GameObject* button = trigger->Button();
  ASSERT_NE(button, nullptr);
  hero->transform().setPosition(kOutside);
  Play(2);
  EXPECT_FALSE(button->activeInHierarchy());
  EXPECT_EQ(spot->uses, 0);

  hero->transform().setPosition(kInside);
  Play(30);
  ASSERT_EQ(trigger->Button(), button) << "the kept button again";
  // From here on the trigger pointer must not be used, which is why the button was kept in a
  // local. Destroying the zone has to hide the button without the hero ever leaving.
  engine.scene().Destroy(trigger->gameObject());
  Play(1);
  EXPECT_FALSE(button->activeInHierarchy());
}

}  // namespace
}  // namespace burrow
