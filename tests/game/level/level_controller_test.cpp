#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/frame/base_system.hpp"
#include "game/level/level_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

std::vector<std::string>* gCalls = nullptr;

// Records (name, time, delta) of every dispatch it receives.
template <int N>
class DispatchProbe final : public BaseSystem,
                            public IUpdateSystem,
                            public ILateUpdateSystem,
                            public IFixedUpdateSystem {
 public:
  void OnUpdate(float, float delta) override { Note("update", delta); }
  void OnLateUpdate(float, float delta) override { Note("late", delta); }
  void OnFixedUpdate(float, float delta) override { Note("fixed", delta); }
  static inline std::vector<float> deltas;
  static inline bool cleaned = false;

 protected:
  void OnClean() override { cleaned = true; }

 private:
  void Note(const char* what, float delta) {
    gCalls->push_back(std::string(what) + std::to_string(N));
    deltas.push_back(delta);
  }
};

// The generic level sequence with two probe systems in place of the game's.
class ProbeLevelController final : public BaseLevelController {
 protected:
  void InternalPreContextLoad(Stopwatch&) override {}
  std::unique_ptr<Context> InternalContextLoad(Stopwatch&) override {
    if (failLoad) return nullptr;
    auto context = std::make_unique<Context>();
    context->Add(std::make_unique<DispatchProbe<1>>()).Add(std::make_unique<DispatchProbe<2>>());
    return context;
  }
  void InternalPostContextLoad(Stopwatch&, Context&) override {}

 public:
  bool failLoad = false;
};

class LevelControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls = &calls;
    PersistentData::SetRoot(dir.Path());
  }
  void TearDown() override {
    gCalls = nullptr;
    PersistentData::SetRoot({});
  }
  test::TempDir dir;
  std::vector<std::string> calls;
};

TEST_F(LevelControllerTest, DispatchesFrameLateAndPhysicsStepsInRegistrationOrder) {
  Engine engine;
  auto& controller = engine.scene().CreateGameObject("Level").AddComponent<ProbeLevelController>();
  ASSERT_TRUE(controller.IsLoaded());
  EXPECT_NE(LevelContext::GetContext(), nullptr);

  engine.Tick(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed1", "fixed2", "update1", "update2", "late1", "late2"}));

  calls.clear();
  DispatchProbe<1>::deltas.clear();
  engine.time().setTimeScale(0.0f);
  engine.Run(5, 0.02f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "fixed1"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "update1"), 5);
  for (float delta : DispatchProbe<1>::deltas) EXPECT_EQ(delta, 0.0f);

  DispatchProbe<1>::cleaned = false;
  engine.Quit();
  EXPECT_TRUE(DispatchProbe<1>::cleaned);
  EXPECT_EQ(LevelContext::GetContext(), nullptr);
}

TEST_F(LevelControllerTest, AFailedLoadPublishesNothingAndDispatchesNothing) {
  Engine engine;
  GameObject& go = engine.scene().CreateGameObject("Level");
  go.SetActive(false);
  auto& controller = go.AddComponent<ProbeLevelController>();
  controller.failLoad = true;
  go.SetActive(true);
  EXPECT_FALSE(controller.IsLoaded());
  EXPECT_EQ(LevelContext::GetContext(), nullptr);
  engine.Run(3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LevelControllerTest, LogsCumulativeStartUpTimesAndTheSavePath) {
  LogCapture log;
  Engine engine("Rustwater");
  auto& controller = engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  ASSERT_TRUE(controller.IsLoaded());

  const std::regex timed(R"(<color=(yellow|green)>LevelController: (\w+) init in (\d+) ms</color>)");
  std::vector<std::string> steps;
  long long previous = -1;
  for (const auto& message : log.Messages(LogLevel::Info)) {
    std::smatch match;
    if (!std::regex_match(message, match, timed)) continue;
    steps.push_back(match[2]);
    const long long ms = std::stoll(match[3]);
    EXPECT_GE(ms, previous);
    previous = ms;
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"sdk", "configs", "injections", "total"}));
  const std::string savePath = (dir.Path() / "LevelSaves").string();
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "<color=yellow>LevelController: save path set to `" + savePath + "`</color>"));
  EXPECT_EQ(engine.targetFrameRate(), 60);
}

TEST_F(LevelControllerTest, UniqueSaveFolderIsNamedAfterTheScene) {
  Engine engine("Rustwater");
  GameObject& go = engine.scene().CreateGameObject("Level");
  go.SetActive(false);
  auto& controller = go.AddComponent<LevelController>();
  EXPECT_EQ(controller.GetUniqueSavePath(), dir.Path() / "LevelSaves");
  controller._useUniqueSaveFile = true;
  EXPECT_EQ(controller.GetUniqueSavePath(), dir.Path() / "LevelSaves" / "Rustwater");
}

// Scene names come from level files, so a hostile one must still give a folder directly below the
// save folder, and the level's records must land there.
TEST(LevelControllerSaveFolderTest, HostileSceneNamesStayInsideTheSaveFolder) {
  struct Case {
    const char* label;
    std::string sceneName;
  };
  test::TempDir dir;
  // Three folders deep, so "../../../x" from the save folder would land at dir/x.
  const std::filesystem::path root = dir.Path() / "home" / "data";
  const std::filesystem::path saves = root / "LevelSaves";
  const Case cases[] = {
      {"absolute", (dir.Path() / "elsewhere").string()},
      {"climbing", "../../../x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PersistentData::SetRoot(root);
    {
      Engine engine(c.sceneName);
      GameObject& go = engine.scene().CreateGameObject("Level");
      go.SetActive(false);
      auto& controller = go.AddComponent<LevelController>();
      controller._useUniqueSaveFile = true;
      const std::filesystem::path folder = controller.GetUniqueSavePath();
      EXPECT_EQ(folder.parent_path(), saves);
      go.SetActive(true);
      ASSERT_TRUE(controller.IsLoaded());
      engine.Quit();
      EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Account_"));
      EXPECT_TRUE(std::filesystem::is_regular_file(folder / "player_resources"));
    }
    PersistentData::SetRoot({});
    // Nothing but the data folder was made: no "elsewhere", no "x" above it.
    std::vector<std::string> top;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      top.push_back(entry.path().filename().string());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"home"}));
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace burrow
