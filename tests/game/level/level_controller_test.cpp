/*
 * Exercises the level's start, its frame dispatch and its shutdown through a real Engine. One
 * group runs BaseLevelController with two probe systems that record each call; the others start
 * the full LevelController and judge it by its log, its save folder and whether it reports itself
 * loaded. Adding a controller to an active object loads the level at once, so tests that must set
 * a flag first add it to an inactive object and activate that afterwards. The fixture points
 * PersistentData at a temporary folder, and table tests register edited text before the engine
 * starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/frame/base_system.hpp"
#include "game/level/level_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// The probes append here without a null check, so they may be dispatched only between SetUp and
// TearDown. Each engine is a local of its test body and is gone before TearDown clears the
// pointer.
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
  // Static, so a test can read it without reaching the system inside the context. Each N has its
  // own copy, which outlives the test and has to be cleared or reset before it is relied on.
  static inline std::vector<float> deltas;
  static inline bool cleaned = false;

 protected:
  void OnClean() override { cleaned = true; }

 private:
  // Joins phase and number, so the late update of probe 2 is recorded as "late2".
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
    // A null context is how a load reports failure to the base controller.
    if (failLoad) return nullptr;
    auto context = std::make_unique<Context>();
    // The order of these two calls is the dispatch order that the test expects.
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

  // One tick of 0.02 s yields a single physics step. Each phase goes through both systems before
  // the next phase begins: fixed, then update, then late.
  engine.Tick(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed1", "fixed2", "update1", "update2", "late1", "late2"}));

  calls.clear();
  // The first tick recorded deltas above zero, which would break the check for zeros below.
  DispatchProbe<1>::deltas.clear();
  // With time stopped no physics step falls due, but update and late update still run every frame,
  // with a delta of zero.
  engine.time().setTimeScale(0.0f);
  engine.Run(5, 0.02f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "fixed1"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "update1"), 5);
  for (float delta : DispatchProbe<1>::deltas) EXPECT_EQ(delta, 0.0f);

  // Reset so that only the Quit below can account for the flag being set.
  DispatchProbe<1>::cleaned = false;
  engine.Quit();
  EXPECT_TRUE(DispatchProbe<1>::cleaned);
  EXPECT_EQ(LevelContext::GetContext(), nullptr);
}

TEST_F(LevelControllerTest, AFailedLoadPublishesNothingAndDispatchesNothing) {
  Engine engine;
  GameObject& go = engine.scene().CreateGameObject("Level");
  // Inactive while the component is added, so failLoad is already set when activation starts the
  // load.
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
  // Created before the engine, so it is already listening when the level starts and logs its
  // steps.
  LogCapture log;
  Engine engine("Rustwater");
  auto& controller = engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  ASSERT_TRUE(controller.IsLoaded());

  // Captures the colour, the name of the step and the milliseconds; the colour is matched but not
  // checked.
  const std::regex timed(R"(<color=(yellow|green)>LevelController: (\w+) init in (\d+) ms</color>)");
  std::vector<std::string> steps;
  // Starts below zero so that a first step of 0 ms passes. The times are running totals, so a
  // later one may equal the one before but not be smaller.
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
  // The level never loads in this test: the path can be asked for beforehand, and the flag is read
  // anew on each call.
  go.SetActive(false);
  auto& controller = go.AddComponent<LevelController>();
  EXPECT_EQ(controller.GetUniqueSavePath(), dir.Path() / "LevelSaves");
  controller._useUniqueSaveFile = true;
  EXPECT_EQ(controller.GetUniqueSavePath(), dir.Path() / "LevelSaves" / "Rustwater");
}

// The shipped tables with one of them replaced, as a designer's edit would leave it.
class LevelTablesTest : public LevelControllerTest {
 protected:
  // Replaced tables are registered for the whole process, not for this fixture. Without this,
  // later tests would load the edited text.
  ~LevelTablesTest() override {
    for (const std::string& address : _replaced) TextAssets::Unregister(address);
  }
  // The shipped text of a table.
  static std::string Shipped(const std::string& address) { return TextAssets::Load(address).value(); }
  void Replace(const std::string& address, std::string text) {
    TextAssets::Register(address, std::move(text));
    _replaced.push_back(address);
  }
  // If the wanted text is gone from the shipped table, the expectation fails the test and the text
  // comes back unchanged. EXPECT is used because ASSERT cannot return from a function that has a
  // value to give back.
  static std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
  // Errors about tables (this bare scene also lacks a TimeController, which is logged too).
  static std::vector<std::string> TableErrors(const LogCapture& log) {
    std::vector<std::string> errors;
    for (std::string& message : log.Messages(LogLevel::Error)) {
      if (message.starts_with("config/")) errors.push_back(std::move(message));
    }
    return errors;
  }
  // 1-based line of the first line of `text` that starts with `start`.
  static int LineOf(const std::string& text, const std::string& start) {
    int line = 1;
    // Moves from the start of one line to the start of the next, counting as it goes. In "a\nb",
    // looking for "b", the second line starts at offset 2 and the answer is 2.
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1, ++line) {
      if (text.compare(at, start.size(), start) == 0) return line;
      // Needed to end the search on the last line: with no further line feed, find gives npos, and
      // npos + 1 wraps round to 0, which would start over for ever.
      if (text.find('\n', at) == std::string::npos) break;
    }
    ADD_FAILURE() << start;
    return 0;
  }

 private:
  std::vector<std::string> _replaced;
};

TEST_F(LevelTablesTest, ATrailingLineFeedStopsTheStartNamingTheFileAndLine) {
  const std::string stats = Shipped("config/stats.csv") + "\n";
  Replace("config/stats.csv", stats);
  LogCapture log;
  Engine engine("Rustwater");
  auto& controller = engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  EXPECT_FALSE(controller.IsLoaded());
  // The empty line comes after the last line feed, so its number is the count of line feeds plus
  // one: "h\na\n" has two, and its empty line is the third.
  const int line = static_cast<int>(std::count(stats.begin(), stats.end(), '\n')) + 1;
  const std::string at = "config/stats.csv:" + std::to_string(line) + ": ";
  // Compares the whole list, so the start must stop with this single error. The empty line splits
  // into one cell where the header has two.
  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{at + "error: headers 2 != rows 1. Rows "});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, at + "note: remove the empty line at the end"));
}

// Without both actors' rows there is no player to build: the start stops as for an unreadable table.
TEST_F(LevelTablesTest, AHeroesTableWithoutTheWormStopsTheStartNamingTableAndRow) {
  const std::string heroes = Shipped("config/heroes.csv");
  // Cuts from the line feed before the row to the end of the text. Leaving that line feed in would
  // produce an empty last line, which stops the start for a different reason.
  Replace("config/heroes.csv", heroes.substr(0, heroes.find("\nWorm,")));
  LogCapture log;
  Engine engine("Rustwater");
  auto& controller = engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  EXPECT_FALSE(controller.IsLoaded());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GameConfig heroes table config/heroes.csv has no row \"Worm\""))
      << (log.Messages(LogLevel::Error).empty() ? "" : log.Messages(LogLevel::Error).front());
}

// Two tables are broken at once, and both must be reported: the first error may not hide the
// second, nor keep the level from loading.
TEST_F(LevelTablesTest, WhatTheCheckCallsAFailureIsLoggedAndTheLevelGoesOn) {
  const std::string stats = ReplaceFirst(Shipped("config/stats.csv"), "100 + HeroHealthBonus", "100 +");
  Replace("config/stats.csv", stats);
  const std::string resources = ReplaceFirst(Shipped("config/resources.csv"), ",Unload,", ",Sideways,");
  Replace("config/resources.csv", resources);
  LogCapture log;
  Engine engine("Rustwater");
  auto& controller = engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  ASSERT_TRUE(controller.IsLoaded());
  // The order matters here: the resources error comes before the stats error. The formula "100 +"
  // has five characters, so its unexpected end is at position 6, counting from 1.
  EXPECT_EQ(TableErrors(log),
            (std::vector<std::string>{
                "config/resources.csv:" + std::to_string(LineOf(resources, "Scrap,")) +
                    ": error: column loadingType: \"Sideways\" names no ResourceLoadingType member",
                "config/stats.csv:" + std::to_string(LineOf(stats, "HeroMaxHealth,")) +
                    ":2: error: stat HeroMaxHealth: formula \"100 +\" does not compile: Unexpected end of "
                    "expression at position 6"}));
  // The safe defaults carry the level: a broken stat keeps its base value, the loading type its
  // default member.
  engine.Run(30);
  EXPECT_NE(LevelContext::GetContext(), nullptr);
}

TEST_F(LevelTablesTest, TheShippedTablesStartWithoutAnError) {
  LogCapture log;
  Engine engine("Rustwater");
  auto& controller = engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  ASSERT_TRUE(controller.IsLoaded());
  EXPECT_EQ(TableErrors(log), std::vector<std::string>{});
  // Warnings are counted from any source, not just the tables. The message after << is evaluated
  // only when the check fails, so front() is not called on an empty list.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Messages(LogLevel::Warning).front();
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
  // Joining a path with an absolute one drops the left side, so the first name, used as it stands,
  // would leave the save folder altogether; the second would climb out of it.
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
      // Kept inactive until the flag is set, because the folder has to be settled before the load
      // on activation uses it.
      go.SetActive(false);
      auto& controller = go.AddComponent<LevelController>();
      controller._useUniqueSaveFile = true;
      const std::filesystem::path folder = controller.GetUniqueSavePath();
      // The folder's parent must be the save folder itself, so a name containing separators may
      // not turn into nested folders.
      EXPECT_EQ(folder.parent_path(), saves);
      go.SetActive(true);
      ASSERT_TRUE(controller.IsLoaded());
      engine.Quit();
      // Looked for only after Quit has returned, and in the folder reported before the load, which
      // ties the reported path to the one really used.
      EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Account_"));
      EXPECT_TRUE(std::filesystem::is_regular_file(folder / "player_resources"));
    }
    PersistentData::SetRoot({});
    // Nothing but the data folder was made: no "elsewhere", no "x" above it.
    std::vector<std::string> top;
    // Lists only the top level of the temporary folder, which is where both names would have ended
    // up.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      top.push_back(entry.path().filename().string());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"home"}));
    // Clears the records so the second case cannot pass on files left by the first. The "home"
    // folder itself stays, as the expected list allows.
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace burrow
