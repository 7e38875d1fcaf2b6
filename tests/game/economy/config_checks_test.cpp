/*
 * Runs the economy config checks over the shipped tables and over a broken set written to a
 * temporary directory. A run fills a registry through AddEconomyConfigChecks and passes it to
 * RunConfigCheck with an assets root, and the printed result is searched for whole lines that
 * start with the file, the row and sometimes the column. The last test compares that printout with
 * what LogConfigCheckErrors logs when the same directory is the root of the text assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"
#include "engine/log/log_capture.hpp"
#include "game/economy/economy_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

TEST(EconomyConfigChecksTest, TheShippedTablesPass) {
  ConfigCheckRegistry registry;
  AddEconomyConfigChecks(registry);
  const ConfigCheckResult result = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(result.Ok()) << Printed(result);
  EXPECT_TRUE(result.problems.empty()) << Printed(result);
  // Pins the number of tables, so one that drops out of the registration fails here even when
  // nothing else complains.
  EXPECT_EQ(result.tablesChecked, 6u);
}

class BrokenTablesTest : public ::testing::Test {
 protected:
  // Binary mode keeps the line ends as written. The stream is a temporary that closes at the end
  // of the statement, so the text is on disk before a check reads it.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir.Path() / "config");
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  // Returns the printed form and leaves the result itself in the fixture for tests that need Ok().
  std::string Check() {
    ConfigCheckRegistry registry;
    AddEconomyConfigChecks(registry);
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }
  // Tables with a problem of every kind the check knows.
  void WriteBrokenTables() {
    Write("resources.csv", "id,maxAmount,isCargo,loadingType\nScrap,100,TRUE,Unload\nSand,5,TRUE,Sideways");
    // The last row uses CSV quoting and reads as {"resourceType":"Gold","amount":5}, which is
    // valid JSON naming a resource that does not exist.
    Write("items.csv",
          "id,type,parameters\nkey,Key,\nodd,Weird,\nbad,Generic,{nope\n"
          "cache,Resource,\"{\"\"resourceType\"\":\"\"Gold\"\",\"\"amount\"\":5}\"");
    // Health is the good row here, as upgrade hp sets the HealthBonus it reads. Deep is set by no
    // upgrade.
    Write("stats.csv", "id,statFormula\nHealth,100 + HealthBonus\nBroken,1 +\nUndergroundLevel,Deep");
    Write("upgrades.csv",
          "id,upgradeId,upgradeFilter,level,type,cost,costResourceType,value\n"
          "hp_0,hp,Hero,0,HealthBonus,0,Scrap,0\nhp_1,hp,Hero,1,HealthBonus,10,Gold,5\n"
          "x_0,x,Hero,0,Unread,0,Scrap,0");
    // Four rows call for levels 0 to 3, but level 2 is missing and one id is not a number.
    Write("progress.csv", "id,requiredExperience,rewardsId\n0,0,\n1,0,\n3,50,level_3\nten,80,");
    Write("rewards.csv", "id,type,amount\nlevel_2,Goo,10");
    Write("heroes.csv", "Id,Type,MaxHealthStat,MoveSpeedStat\nRider,Hero,Health,Speed");
    Write("resource_drops.csv", "id,resourceType,amount\nscrapper,Scrap,10\nscrapper,Gold,1");
  }
  std::string At(const std::string& file) const { return (dir.Path() / "config" / file).string(); }

  test::TempDir dir;
  ConfigCheckResult result;
};

TEST_F(BrokenTablesTest, EachProblemNamesTheTableRowAndColumn) {
  WriteBrokenTables();
  const std::string out = Check();
  EXPECT_FALSE(result.Ok());
  // The line break is part of the search, so a message with extra text at its end does not match.
  const auto expect = [&out](const std::string& line) {
    EXPECT_NE(out.find(line + "\n"), std::string::npos) << line << "\n---\n" << out;
  };
  expect(At("resources.csv") +
         ":3: error: column loadingType: \"Sideways\" names no ResourceLoadingType member");
  expect(At("resources.csv") +
         ": error: the resources table has no row \"Goo\", which the vault display shows");
  expect(At("upgrades.csv") +
         ":3:7: error: costResourceType names resource \"Gold\", which the resources table does not have");
  expect(At("rewards.csv") +
         ":2:2: error: type names resource \"Goo\", which the resources table does not have");
  expect(At("resource_drops.csv") +
         ":3:2: error: resourceType names resource \"Gold\", which the resources table does not have");
  expect(At("items.csv") + ":3: error: column type: \"Weird\" names no ItemType member");
  expect(At("items.csv") + ":4: error: column parameters of item bad is not a JSON object");
  expect(At("items.csv") +
         ":5:3: error: parameters name resource \"Gold\", which the resources table does not have");
  expect(At("stats.csv") +
         ":3:2: error: stat Broken: formula \"1 +\" does not compile: Unexpected end of expression at "
         "position 4");
  expect(At("stats.csv") +
         ": error: the stats table has no row \"WormVaultUnlock\", which the game asks for by name");
  expect(At("stats.csv") +
         ":4:2: warning: stat UndergroundLevel reads attribute Deep, which no upgrade sets (it reads 0)");
  expect(At("heroes.csv") +
         ":2:4: error: MoveSpeedStat names stat \"Speed\", which the stats table does not have");
  expect(At("upgrades.csv") + ":4:5: warning: upgrade x sets attribute Unread, which no stat formula reads");
  expect(At("progress.csv") + ":5:1: error: level id \"ten\" is not a level number");
  expect(At("progress.csv") + ":4:1: error: the progress table has 4 rows but no row for level 2");
  expect(At("progress.csv") +
         ":4:3: warning: level 3 pays bundle \"level_3\", which the rewards table does not have (it pays "
         "nothing)");
  // The good cells next to the bad ones must stay out of the report: MaxHealthStat names a stat
  // that exists, and the Health formula compiles.
  EXPECT_EQ(out.find("MaxHealthStat"), std::string::npos) << out;
  EXPECT_EQ(out.find("stat Health"), std::string::npos) << out;
}

TEST_F(BrokenTablesTest, TheLevelStartLogsEveryErrorTheCheckPrints) {
  WriteBrokenTables();
  const std::string printed = Check();
  // The check's error lines, placed by address as the level start places them.
  std::vector<std::string> expected;
  // Printed paths begin with the temporary directory while logged ones are relative to the assets
  // root, so this prefix is cut off before comparing.
  const std::string root = dir.Path().string() + "/";
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(": error: ") == std::string::npos) continue;
    // Searching backwards from position 0 can match just at the start of the line, which makes
    // this a prefix test.
    ASSERT_EQ(line.rfind(root, 0), 0u) << line;
    expected.push_back(line.substr(root.size()));
  }
  // Guards the comparison below, which two empty lists would also pass.
  ASSERT_GE(expected.size(), 10u) << printed;

  LogCapture log;
  // The root is shared by the whole process. Nothing between the two SetRoot calls may leave the
  // test early, or later tests would read from this directory.
  const std::filesystem::path before = TextAssets::Root();
  TextAssets::SetRoot(dir.Path());
  ConfigCheckRegistry registry;
  AddEconomyConfigChecks(registry);
  const size_t logged = LogConfigCheckErrors(registry);
  TextAssets::SetRoot(before);
  // Compares the order of the messages as well as their text.
  EXPECT_EQ(log.Messages(LogLevel::Error), expected);
  EXPECT_EQ(logged, expected.size());
  // The reader's warnings were the level's own load's to log; this second look adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace burrow
