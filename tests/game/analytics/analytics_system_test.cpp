/*
 * Starts a level with the analytics system in it and checks what arrives at the publisher SDK, in
 * the log and at the shared manager. Experience given to the progress system turns into a level-up
 * report, which passes through the progress hook's sink to the manager and its delegate and ends
 * as an SDK call. The fixture owns a recording SDK, a manager and the level, and a test must call
 * Start before it asks the level for a system. The last test installs the SDK that writes a file
 * instead and reads that file back.
 */
#include "game/analytics/analytics_system.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "analytics_fakes.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/publisher/json_lines_publisher_sdk.hpp"
#include "game/account/account_system.hpp"
#include "game/analytics/game_analytics_delegate.hpp"
#include "game/analytics/shared_analytics_manager.hpp"
#include "game/cheats/i_cheat_ui_manager.hpp"
#include "game/economy/progress_analytics_hooks.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// Levels 1 to 4, needing 0, 100, 250 and 500 experience in total.
ProgressConfig FourLevels() {
  // The totals are cumulative, so from a fresh start 100 gives level 2, and 250 or 300 gives level
  // 3. The inventory table stays empty because no test here looks at inventory.
  return ProgressConfig(
      ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}, {"2", 100}, {"3", 250}, {"4", 500}}),
      InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})));
}

std::unique_ptr<ResourcesSystem> Resources() {
  return std::make_unique<ResourcesSystem>(
      ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 1000, "Unload"}}));
}

// The cheat callback takes a UI manager by reference, so the toggle test needs an object to pass.
// Every method does nothing.
class NoCheatUi final : public ICheatUIManager {
 public:
  void ShowTextEntry(const std::string&, const std::string&, const std::string&,
                     std::function<void(const std::string&)>, std::string_view) override {}
  void ShowStringListSelection(const std::string&, std::vector<std::string>&,
                               std::function<void(const std::string&)>, bool, bool) override {}
  void ShowConfirmationDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                              std::function<void()>) override {}
};

// The level's first systems as the level registers them: account, analytics, resources, progress.
class AnalyticsSystemTest : public ::testing::Test {
 protected:
  // The level stops while the manager and the SDK are still alive. One test has already stopped it
  // by then, so a second Stop has to be harmless.
  ~AnalyticsSystemTest() override { level.Stop(); }

  // Without progress neither the resources nor the progress system is registered, and Progress()
  // must not be used.
  void Start(bool debugMode, bool withProgress = true) {
    if (withProgress) {
      level.Start(std::make_unique<AccountSystem>(), std::make_unique<AnalyticsSystem>(debugMode, manager),
                  Resources(), std::make_unique<ProgressSystem>(FourLevels()));
    } else {
      level.Start(std::make_unique<AccountSystem>(), std::make_unique<AnalyticsSystem>(debugMode, manager));
    }
  }
  ProgressSystem& Progress() { return level.Get<ProgressSystem>(); }

  // The order of these members matters: they are destroyed from the bottom up, so the level goes
  // before the manager it reports to, and the recording SDK goes last.
  test::ScopedRecordingSdk sdk;
  SharedAnalyticsManager manager;
  test::SavedLevel level;
};

TEST_F(AnalyticsSystemTest, ALevelUpCarriesExactlyThePlayerLevelAndTheLevel) {
  Start(false);
  Progress().Receive(100);
  // ASSERT rather than EXPECT, because it leaves the test when the count is wrong and so keeps
  // Calls()[0] from reading an empty vector.
  ASSERT_EQ(sdk.Calls().size(), 1u);
  EXPECT_EQ(sdk.Calls()[0].kind, "LogEvent");
  EXPECT_EQ(sdk.Calls()[0].name, "level_up");
  EXPECT_EQ(sdk.Calls()[0].parameters.dump(), R"({"player_level":2,"level":2})");
}

// The progress model notifies once per gain: two levels at once are one report of the last.
TEST_F(AnalyticsSystemTest, SeveralLevelsInOneGainAreOneReport) {
  Start(false);
  Progress().Receive(300);
  ASSERT_EQ(sdk.Calls().size(), 1u);
  EXPECT_EQ(sdk.Calls()[0].parameters.dump(), R"({"player_level":3,"level":3})");
}

TEST_F(AnalyticsSystemTest, WithoutAProgressSystemThePlayerLevelIsLeftOut) {
  Start(false, /*withProgress=*/false);
  manager.LogMissionBegin(1);
  ASSERT_EQ(sdk.Calls().size(), 1u);
  // The dump is an empty object: there is no player level to add, and the mission number is not
  // among the parameters.
  EXPECT_EQ(sdk.Calls()[0].parameters.dump(), "{}");
}

TEST_F(AnalyticsSystemTest, MissionsCarryThePlayerLevel) {
  Start(false);
  manager.LogMissionBegin(1);
  manager.LogMiniMissionComplete(1, 1);
  ASSERT_EQ(sdk.Calls().size(), 2u);
  EXPECT_EQ(sdk.Calls()[0].kind, "MissionStarted");
  EXPECT_EQ(sdk.Calls()[0].parameters.dump(), R"({"player_level":1})");
  EXPECT_EQ(sdk.Calls()[1].kind, "MiniLevelCompleted");
}

TEST_F(AnalyticsSystemTest, DebugModeLogsOneLinePerReportInItsFormat) {
  Start(true);
  // The capture begins after Start, because debug mode also logs the user id while the level
  // starts and that line would break the exact comparison below.
  LogCapture log;
  Progress().Receive(250);
  // The prefix holds a number that the test can't know beforehand, so its form is checked by
  // pattern and the real text is then used in the expected line.
  const std::string prefix = manager.Delegate()->LogPrefix();
  EXPECT_TRUE(std::regex_match(prefix, std::regex(R"(GameAnalyticsDelegate \(\d+\))"))) << prefix;
  EXPECT_EQ(log.Messages(LogLevel::Info),
            std::vector<std::string>{
                prefix + ": Analytics logging type: LevelUp args: 3 parameters: player_level : 3"});
}

TEST_F(AnalyticsSystemTest, TheAccountIdNamesThePlayerWithoutReachingTheSdk) {
  // Here the capture has to begin before Start, since the account id is reported while the level
  // starts.
  LogCapture log;
  Start(true);
  const std::string id = level.Get<AccountSystem>().Model()->Id();
  EXPECT_TRUE(
      log.Contains(LogLevel::Info, ": Analytics logging type: SetUserId args: " + id + " parameters: "))
      << id;
  EXPECT_TRUE(sdk.Calls().empty());
}

TEST_F(AnalyticsSystemTest, TheCleanedLevelLeavesTheManagerWarningAndTheHookWithoutSink) {
  Start(false);
  EXPECT_EQ(ProgressAnalyticsHooks::Sink(), &manager);
  // Stopping must clear the hook's static sink as well as the manager, or a later gain would reach
  // a manager that may be gone.
  level.Stop();
  EXPECT_EQ(ProgressAnalyticsHooks::Sink(), nullptr);
  EXPECT_FALSE(manager.IsInitialized());
  LogCapture log;
  manager.LogLevelUp(5);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(sdk.Calls().empty());
}

TEST_F(AnalyticsSystemTest, TheToggleDebugCheatFlipsTheModeAndSaysSo) {
  Start(false);
  std::vector<ICheatListEntry> cheats = level.Get<AnalyticsSystem>().PrepareCheats();
  ASSERT_EQ(cheats.size(), 2u);
  EXPECT_EQ(std::get<CheatTitle>(cheats[0]).Title, "Analytics Tools");
  // A reference into the cheats vector, which therefore has to stay alive and unchanged until the
  // last callback.
  const auto& toggle = std::get<CheatEntry>(cheats[1]);
  EXPECT_EQ(toggle.Name, "Toggle Debug");
  EXPECT_EQ(toggle.Tooltip, "Toggles debug analytics on and off. (Logging)");
  LogCapture log;
  NoCheatUi ui;
  toggle.Callback(ui);
  EXPECT_TRUE(manager.Delegate()->IsInDebugMode());
  toggle.Callback(ui);
  EXPECT_FALSE(manager.Delegate()->IsInDebugMode());
  // The mode change is logged at Error level, so a search among the Info lines would find nothing.
  EXPECT_EQ(log.Messages(LogLevel::Error),
            (std::vector<std::string>{"Debug Mode Set: true", "Debug Mode Set: false"}));
}

// The shipped SDK writes what the game reports as one JSON object per line.
TEST(AnalyticsJsonLinesTest, ALevelUpAppendsItsLineToAnalyticsJsonl) {
  test::TempDir dir;
  // The previous SDK is kept so that it can be put back; the one installed here writes into the
  // temporary directory.
  auto previous = PublisherSdk::Install(std::make_unique<JsonLinesPublisherSdk>(dir.Path()));
  {
    SharedAnalyticsManager manager;
    test::SavedLevel level;
    level.Start(std::make_unique<AccountSystem>(), std::make_unique<AnalyticsSystem>(false, manager),
                Resources(), std::make_unique<ProgressSystem>(FourLevels()));
    level.Get<ProgressSystem>().Receive(100);
  }
  // This hands back the JSON SDK and drops it at once, so it is destroyed before the file is read.
  // The level and the manager ended with the block above.
  PublisherSdk::Install(std::move(previous));
  std::ifstream in(dir.Path() / "analytics.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(
      text.str(),
      "{\"call\":\"LogEvent\",\"name\":\"level_up\",\"parameters\":{\"player_level\":2,\"level\":2}}\n");
}

}  // namespace
}  // namespace burrow
