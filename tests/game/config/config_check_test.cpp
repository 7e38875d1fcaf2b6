#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/text_assets.hpp"
#include "engine/log/log_capture.hpp"
#include "game/config/config_check.hpp"
#include "support/temp_dir.hpp"
#include "test_rows.hpp"

namespace burrow {
namespace {

using test::TestResourceRow;
using test::TestUpgradeRow;

// These tables leave out columns on purpose; the notes about that are tested on their own.
constexpr ConfigCheckOptions NO_HINTS{.hints = false};

class ConfigCheckTest : public ::testing::Test {
 protected:
  ConfigCheckTest() {
    std::filesystem::create_directories(ConfigFolder());
    // The row check reads DropType only for the failure an unknown value causes, and skips rows
    // without a name so that tables with no such columns can pass.
    registry.AddConfigTable<TestResourceRow>("config/resources.csv", [](const TestResourceRow& row) {
      if (!row.Name().empty()) row.DropType();
    });
    registry.AddIndexedConfigTable<TestUpgradeRow>("config/upgrades.csv");
    // A multi table accepts repeated ids, so "wolf" may appear twice in drops.csv, while the two
    // tables above treat a repeated id as an error.
    registry.AddMultiConfigTable<TestResourceRow>("config/drops.csv");
  }

  std::filesystem::path ConfigFolder() const { return dir.Path() / "config"; }
  void Write(const std::string& name, const std::string& text) const {
    // Binary mode keeps line ends exactly as the test wrote them. The stream is a temporary, so
    // the file is flushed and closed before the check reads it.
    std::ofstream(ConfigFolder() / name, std::ios::binary) << text;
  }

  test::TempDir dir;
  ConfigCheckRegistry registry;
  LogCapture log;
};

TEST_F(ConfigCheckTest, GoodTablesPassFromTheAssetsRootOrTheConfigFolder) {
  // None of the texts ends with a line feed: that would count as one more, empty row and fail the
  // table.
  Write("resources.csv", "id,maxAmount,dropType\nscrap,10,Item");
  Write("upgrades.csv", "id,upgrade,level\nspeed_1,speed,1");
  Write("drops.csv", "id,maxAmount\nwolf,1\nwolf,2");
  // The root is global and the check works with another folder, so it has to be put back
  // afterwards.
  const std::filesystem::path before = TextAssets::Root();
  for (const auto& folder : {dir.Path(), ConfigFolder()}) {
    const ConfigCheckResult result = RunConfigCheck(registry, folder, NO_HINTS);
    EXPECT_TRUE(result.Ok()) << folder;
    EXPECT_EQ(result.tablesChecked, 3u);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(result.problems.empty()) << folder << ": " << result.problems.front().message;
    std::ostringstream out;
    EXPECT_EQ(PrintConfigCheck(result, out), 0);
    EXPECT_EQ(out.str(), "3 tables checked, 0 failed\n");
  }
  EXPECT_EQ(TextAssets::Root(), before);
}

TEST_F(ConfigCheckTest, EveryProblemIsListedWithItsLineAndColumn) {
  Write("resources.csv", "id,maxAmount,name\nscrap,10,Scrap\ngold,lots,Gold");
  Write("upgrades.csv", "id,upgrade,level,extra\nspeed_1,speed,1,x\nspeed_1,speed,2,y");
  // drops.csv is missing
  const ConfigCheckResult result = RunConfigCheck(registry, dir.Path(), NO_HINTS);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.tablesFailed, 3u);

  std::ostringstream out;
  EXPECT_EQ(PrintConfigCheck(result, out), 1);
  const std::string root = dir.Path().string();
  EXPECT_EQ(
      out.str(),
      root +
          "/config/resources.csv:3:2: error: Import of \"config/resources.csv\" failed on row Id \"gold\" "
          "column \"_maxAmount\" due to \"Input is not a valid 32-bit integer.\"\n" +
          root +
          "/config/upgrades.csv:2:4: warning: GameConfig: field _extra is not found at class "
          "TestUpgradeRow, filename config/upgrades.csv\n" +
          root +
          "/config/upgrades.csv:3:4: warning: GameConfig: field _extra is not found at class "
          "TestUpgradeRow, filename config/upgrades.csv\n" +
          root +
          "/config/upgrades.csv:3: error: ConfigTable of TestUpgradeRow, duplicate entry id speed_1\n" +
          root + "/config/drops.csv: error: GameConfig dataset not found config/drops.csv\n" +
          "3 tables checked, 3 failed\n");
}

TEST_F(ConfigCheckTest, RowChecksAndWidthErrorsPointAtTheirLines) {
  Write("resources.csv", "id,name,dropType\nscrap,Scrap,Item\n,Gold,Gem\nwood,Wood,chest");
  Write("upgrades.csv", "id,upgrade,level\nspeed_1,speed,1\nspeed_2,speed");
  Write("drops.csv", "id,maxAmount\nwolf,1");
  const ConfigCheckResult result = RunConfigCheck(registry, ConfigFolder(), NO_HINTS);
  EXPECT_EQ(result.tablesFailed, 2u);
  ASSERT_EQ(result.problems.size(), 3u);
  EXPECT_EQ(result.problems[0].message, "Requested value 'Gem' is not a member of TestDropType");
  EXPECT_EQ(result.problems[0].line, 3);
  EXPECT_EQ(result.problems[1].message, "ConfigTable of TestResourceRow, entry id is null");
  EXPECT_EQ(result.problems[1].severity, CsvSeverity::Warning);
  EXPECT_EQ(result.problems[1].line, 3);
  EXPECT_EQ(result.problems[2].message, "headers 3 != rows 2. Rows speed_2;speed");
  // Here the check was given the config folder itself, so addresses are relative to it and lack
  // the "config/" part.
  EXPECT_EQ(result.problems[2].address, "upgrades.csv");
  EXPECT_EQ(result.problems[2].line, 3);
}

// Hints are on by default. The "yes" cell and the missing dropType column give notes only, so
// their tables pass; upgrades.csv fails for its final line feed, which reads as a row with one
// empty cell.
TEST_F(ConfigCheckTest, NotesPointAtLikelySlipsWithoutFailingTheTable) {
  Write("resources.csv", "id,maxAmount,name,isCargo,weight,dropType\nscrap,10,Scrap,yes,1,Item");
  Write("upgrades.csv", "id,upgrade,level\nspeed_1,speed,1\n");
  Write("drops.csv", "id,maxAmount,name,isCargo,weight\nwolf,1,Wolf,TRUE,2");
  const ConfigCheckResult result = RunConfigCheck(registry, dir.Path());
  std::ostringstream out;
  EXPECT_EQ(PrintConfigCheck(result, out), 1);
  const std::string at = dir.Path().string() + "/config/";
  EXPECT_EQ(
      out.str(),
      at + "resources.csv:2:4: note: boolean cell \"yes\" reads as false: only TRUE (upper case) is true\n" +
          at + "upgrades.csv:3: error: headers 3 != rows 1. Rows \n" + at +
          "upgrades.csv:3: note: remove the empty line at the end\n" + at +
          "drops.csv:1: note: the header has no column dropType, which TestResourceRow reads: every row "
          "keeps its default\n" +
          "3 tables checked, 1 failed\n");
}

}  // namespace
}  // namespace burrow
