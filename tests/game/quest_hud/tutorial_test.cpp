/*
 * Checks that the walking hint appears on a first run, goes once the hero has moved far enough and
 * stays away after a restart. GameRun joins an engine, a heroes system and the tutorial
 * controller, and the hero reaches them through the Player object that the test moves. What one
 * run learns passes to the next only through the data folder, so a test keeps one TempDir and
 * builds its GameRuns on it one after the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/tween/tweens.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/level/level_context.hpp"
#include "game/quest_hud/tutorial_controller.hpp"
#include "game/quest_hud/tutorial_view_controller.hpp"
#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr char kHint[] = "UI/TestHint";

// The scene's player as the hint sees it: a hero object that may turn up late.
class Player final : public IPlayerManager {
 public:
  bool IsMounted() const override { return false; }
  const GameObject* HeroObject() const override { return hero; }
  const GameObject* WormObject() const override { return nullptr; }
  glm::vec3 ActorInControlPosition() const override { return glm::vec3(0.0f); }
  bool HasLockedOnTarget() const override { return false; }
  void RespawnHero() override {}
  void OnDamaged(float) override {}
  void PlayLevelUp() override {}
  void PlayLootCollected() override {}
  GameObject* hero = nullptr;
};

// Registered as the prefab behind kHint, so the controller gets a hint built in code. The dismiss
// distance of 2 set here is what the walk cases are measured against.
GameObject& MakeHint(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Hint");
  go.AddComponent<TutorialViewController>()._dismissDistance = 2.0f;
  return go;
}

// A run of the game on one data folder: the heroes system, the hint's controller and a hero the
// test walks; a second run on the same folder is a restart.
class GameRun {
 public:
  explicit GameRun(const test::TempDir& data) {
    // The root is set before anything else so that whatever the run loads or saves uses the test's
    // folder.
    PersistentData::SetRoot(data.Path());
    Assets::Get(engine).RegisterPrefab(kHint, MakeHint);
    Tweens::Get(engine);
    std::vector<HeroConfigEntry> heroes{HeroConfigEntry("Rider"), HeroConfigEntry("Worm")};
    // The heroes system keeps company with a pointer to the player member, which is declared
    // before the context and so outlives it.
    context.Add(std::make_unique<HeroesSystem>(ConfigTable(std::move(heroes)), &player));
    context.Initialize();
    level = std::make_unique<LevelContext>(context);
    // The controller's fields are filled in after AddComponent, here and in the tests. That works
    // as long as they are set before the first Play, when the frames that use them run.
    auto& tutorial = engine.scene().CreateGameObject("Tutorial").AddComponent<TutorialController>();
    tutorial._hintTemplate = kHint;
    controller = &tutorial;
  }
  // The root is reset last, so anything written while the level and engine shut down still lands
  // in this run's folder. It is process-wide state and would otherwise carry over into the next
  // test.
  ~GameRun() {
    level->Release();
    engine.Quit();
    PersistentData::SetRoot({});
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  void PlaceHero(glm::vec3 at) {
    player.hero = &engine.scene().CreateGameObject("Hero");
    player.hero->transform().setPosition(at);
  }
  // Needs PlaceHero first, because the hero pointer is null until then. The hero jumps to the
  // point in one move, with no positions in between.
  void Walk(glm::vec3 to) { player.hero->transform().setPosition(to); }
  // Runs at 60 frames a second, rounded to the nearest frame: 0.1 s is 6 frames.
  void Play(float seconds) { engine.Run(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
  bool HintShown() { return controller->Hint() != nullptr; }

  LogCapture log;
  Engine engine;
  Player player;
  Context context;
  std::unique_ptr<LevelContext> level;
  TutorialController* controller = nullptr;
};

struct WalkCase {
  const char* what;
  glm::vec3 walkTo;
  bool dismissed;
};

class TutorialWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(TutorialWalkTest, TheHintGoesOnlyOnceTheHeroHasWalkedItsDistanceAndNeverComesBack) {
  test::TempDir data;
  {
    // The enclosing block ends this run, destructor included, before the restart sets the same
    // root again.
    GameRun run(data);
    run.Play(0.1f);
    ASSERT_TRUE(run.HintShown()) << "a first run shows the hint";
    // The hero exists only now: where he stands now is where his walk is measured from.
    run.PlaceHero({5.0f, 0.0f, 5.0f});
    // Gives the controller frames in which to see the hero at his starting place. Moving him at
    // once would make the destination the start of the walk.
    run.Play(0.5f);
    run.Walk(GetParam().walkTo);
    run.Play(1.0f);
    EXPECT_EQ(run.HintShown(), !GetParam().dismissed) << "gone once its fade-out has played";
    // The fallback of 1 is what a missing key reads as, so the cases without a dismissal expect 1
    // whether or not anything was stored. A dismissal stores 0.
    EXPECT_EQ(Preferences::Shared().GetInt(TutorialController::DEFAULT_PREFERENCE_KEY, 1),
              GetParam().dismissed ? 0 : 1);
  }
  GameRun restart(data);
  restart.Play(0.1f);
  EXPECT_EQ(restart.HintShown(), !GetParam().dismissed);
}

// Distances are from the hero's start at (5, 0, 5). Walking to x = 6.9 covers 1.9 and keeps the
// hint, z = 7 covers exactly 2 and dismisses it, so the limit itself counts as reached.
INSTANTIATE_TEST_SUITE_P(QuestHud, TutorialWalkTest,
                         ::testing::Values(WalkCase{"standing still", {5.0f, 0.0f, 5.0f}, false},
                                           WalkCase{
                                               "a step short of the distance", {6.9f, 0.0f, 5.0f}, false},
                                           WalkCase{"exactly the distance", {5.0f, 0.0f, 7.0f}, true},
                                           WalkCase{"far away", {30.0f, 0.0f, 5.0f}, true}),
                         test::NameFromWhat{});

TEST(TutorialControllerTest, AnEmptyKeyShowsTheHintEveryRunAndAMissingTemplateIsNamed) {
  test::TempDir data;
  {
    GameRun run(data);
    // With no key the hint is still dismissed by walking, but nothing is recorded under the
    // default key.
    run.controller->_preferenceKey.clear();
    run.PlaceHero({0.0f, 0.0f, 0.0f});
    run.Play(0.1f);
    run.Walk({10.0f, 0.0f, 0.0f});
    run.Play(1.0f);
    EXPECT_FALSE(run.HintShown());
    EXPECT_FALSE(Preferences::Shared().HasKey(TutorialController::DEFAULT_PREFERENCE_KEY));
  }
  // The first run stored no dismissal, so this one tries to show the hint again and gets as far as
  // the missing template.
  GameRun broken(data);
  broken.controller->_hintTemplate = "UI/NoSuchHint";
  broken.Play(0.1f);
  EXPECT_FALSE(broken.HintShown());
  EXPECT_TRUE(broken.log.Contains(LogLevel::Warning, "UI/NoSuchHint"));
}

}  // namespace
}  // namespace burrow
