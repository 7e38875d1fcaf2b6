#include <gtest/gtest.h>

#include <fstream>

#include "content/level/default_level.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/economy/resources_system.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/level/level_context.hpp"
#include "game/level/level_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// A scene controller made after the level, following the vault until the game quits.
class VaultWatcher final : public BaseGameEntityController {
 public:
  void Inject(Injector& in) override { in(_resources); }
  size_t* reportTo = nullptr;

 protected:
  void OnStart() override {
    ASSERT_NE(_resources, nullptr);
    Observe(_resources->VaultResources(),
            Callback<void(const IBasicInventoryModel&)>::Bind<&VaultWatcher::OnVault>(this));
  }
  void OnVault(const IBasicInventoryModel&) {}
  void OnDestroyImplementation() override {
    if (reportTo != nullptr) *reportTo = KeptBindingCount();
  }

 private:
  ResourcesSystem* _resources = nullptr;
};

class DefaultLevelTest : public ::testing::Test {
 protected:
  void SetUp() override { PersistentData::SetRoot(dir.Path()); }
  void TearDown() override { PersistentData::SetRoot({}); }
  test::TempDir dir;
};

TEST_F(DefaultLevelTest, LoadsWithoutProblemsAndStartsTheLevel) {
  LogCapture log;
  Engine engine;
  LevelSceneResult result = BuildDefaultLevel(engine);
  ASSERT_TRUE(result.loaded);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  EXPECT_EQ(engine.scene().name(), "RustwaterFlats");
  auto* controller = engine.scene().FindObjectOfType<LevelController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->IsLoaded());
  EXPECT_NE(LevelContext::GetContext(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();

  // The home base is walkable ground, the sand belongs to the worm, the underground lies below.
  const NavMesh* mesh = Navigation::Get(engine).mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->SamplePosition({0, 0, -30}, 1.0f, 32).has_value());
  EXPECT_FALSE(mesh->SamplePosition({0, 0, -30}, 1.0f, 16).has_value());
  EXPECT_TRUE(mesh->SamplePosition({0, 0, 40}, 1.0f, 16).has_value());
  EXPECT_TRUE(mesh->SamplePosition({0, -3, 40}, 1.0f, 8).has_value());
  // The level's four rocks stand as static colliders (gates and buildings bring their own).
  for (const char* rock : {"rock_centre", "rock_north", "rock_east", "rock_west"}) {
    const GameObject* wall = engine.scene().Find(rock);
    EXPECT_TRUE(wall != nullptr && wall->GetComponent<BoxCollider>() != nullptr) << rock;
  }

  engine.Run(60);
  engine.Quit();
  EXPECT_EQ(LevelContext::GetContext(), nullptr);
}

// Quitting cleans the level's systems and frees its context; a controller still following a model
// lets go of it first (the sanitizer build catches a late release as a use after free).
TEST_F(DefaultLevelTest, QuittingWithControllersStillSubscribedReleasesThemBeforeTheLevel) {
  Engine engine;
  ASSERT_TRUE(BuildDefaultLevel(engine).loaded);
  size_t bindingsAtDestroy = 99;
  auto& watcher = engine.scene().CreateGameObject("Watcher").AddComponent<VaultWatcher>();
  watcher.reportTo = &bindingsAtDestroy;
  engine.Run(3);
  ASSERT_TRUE(watcher.Started());
  engine.Quit();
  EXPECT_EQ(bindingsAtDestroy, 0u);
  EXPECT_EQ(LevelContext::GetContext(), nullptr);
}

TEST_F(DefaultLevelTest, AMissingOrBrokenLevelFileLoadsNothingAndSaysWhy) {
  LogCapture log;
  Engine engine;
  LevelSceneResult missing = LoadLevel(engine, (dir.Path() / "nope.json").string());
  EXPECT_FALSE(missing.loaded);
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_NE(missing.problems[0].find("nope.json"), std::string::npos);

  const auto broken = dir.Path() / "broken.json";
  std::ofstream(broken) << "{\"objects\": [\n  {\"name\": \"x\",}\n]}";
  LevelSceneResult result = LoadLevel(engine, broken.string());
  EXPECT_FALSE(result.loaded);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].find("broken.json:2:"), std::string::npos) << result.problems[0];
  EXPECT_EQ(engine.scene().objectCount(), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace burrow
