/*
 * Runs the quest config checks on small CSV tables and compares the printed report. GoodTables
 * holds a set of tables that agree with one another, and a case swaps the text of one of them to
 * bring in a fault. Check writes the tables to a temporary folder, runs the registered checks
 * there and returns the report as text, keeping the structured result in the fixture. A last test
 * runs the same checks on the tables the game ships with.
 */
#include "game/quests/quests_config_checks.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/case_name.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

// The column order matters to the expected reports, which give positions as file:line:column
// counted from 1. Here questType is column 4, targetAmount 8, rewardItemId 9, questIdPrerequisite
// 10 and pomrikMissionId 13.
constexpr const char* kQuestsHeader =
    "id,parameters,questName,questType,questImage,description,drawerDescription,targetAmount,rewardItemId,"
    "questIdPrerequisite,questGiverId,cameraNavigateOnStart,pomrikMissionId\n";

// A small, correct chain (a kill quest, a Scrap quest, an item quest fed by a drop) and the tables it
// names. A case replaces one table's text and expects one line of the check.
std::map<std::string, std::string> GoodTables() {
  // The tables support one another: the heaps spawner supplies the scrappers q_01 counts,
  // scrapper_drops the Scrap for q_02, and spitter_drops the crystals for q_03. Editing one row
  // can therefore bring up a report about another table. The mission ids 1, 2 and 0 pass together,
  // so 0 counts neither as a gap nor as a misplaced number.
  return {
      {"quests.csv", std::string(kQuestsHeader) +
                         "q_01,r_01,Heaps,Elimination,,,,5,worm_whistle,,elder,FALSE,1\n"
                         "q_02,r_02,Home,ResourceCollection,,,,150,,q_01,elder,FALSE,2\n"
                         "q_03,r_03,Shiny,ItemCollection,,,,3,,q_02,elder,FALSE,0"},
      {"quest_requirements.csv",
       "id,requiredEnemyType,requiredItemType,requiredResourceType\nr_01,scrapper,,\nr_02,,,Scrap\nr_03,,"
       "crystal,"},
      {"enemies.csv",
       "id,prefabAddress,enemyCombatType\nscrapper,Enemies/Scrapper,Foot\nbrute,Enemies/Brute,Foot"},
      {"items.csv", "id,type\nworm_whistle,Generic\ncrystal,Generic"},
      {"resources.csv", "id,name,startAmount,maxAmount,loadingType,isCargo\nScrap,Scrap,0,1000,Unload,TRUE"},
      {"spawners.csv", "id,enemyId,totalEnemiesToSpawn,activeQuestId\nheaps,scrapper,6,\nkey,brute,1,q_01"},
      {"resource_drops.csv", "id,resourceType,amount,lootPrefab\nscrapper_drops,Scrap,10,Loot/Scrap_Pile"},
      {"item_drops.csv", "id,itemId,amount,lootPrefab\nspitter_drops,crystal,1,Loot/Item"},
  };
}

// The file is a key of GoodTables and the text replaces that whole table, header included. A key
// that is not in the map would add a table and leave the good one in place.
struct CheckCase {
  std::string what;
  std::string file;
  std::string text;
  std::string expected;  // a part of the printed report
};

class QuestsConfigChecksTest : public ::testing::TestWithParam<CheckCase> {
 protected:
  // Can be called with whatever set of tables a test needs. It returns the report for messages and
  // searches, and leaves the result in the member for tests that look at the problems themselves.
  std::string Check(const std::map<std::string, std::string>& tables) {
    std::filesystem::create_directories(dir.Path() / "config");
    // Binary mode writes the line ends exactly as given on each platform. The stream is a
    // temporary, so the file is flushed and closed before the check reads it.
    for (const auto& [name, text] : tables)
      std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
    ConfigCheckRegistry registry;
    AddQuestsConfigChecks(registry);
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }

  // GoogleTest makes a new fixture object for each test, so no case finds tables left by another.
  test::TempDir dir;
  ConfigCheckResult result;
};

TEST_F(QuestsConfigChecksTest, AGoodChainHasNothingToSay) {
  const std::string out = Check(GoodTables());
  // An empty list is demanded, so a mere warning would fail the good chain too.
  EXPECT_TRUE(result.problems.empty()) << out;
}

TEST_P(QuestsConfigChecksTest, EachFaultIsOneLineNamingTableRowAndColumn) {
  const CheckCase& c = GetParam();
  auto tables = GoodTables();
  // Works on a fresh copy of the good tables, so the fault lies in this one file.
  tables[c.file] = c.text;
  const std::string out = Check(tables);
  // Looks for the expected text anywhere in the report. Further lines that the replaced table
  // gives rise to do not fail the case.
  EXPECT_NE(out.find(c.expected), std::string::npos) << c.expected << "\n" << out;
}

std::string Quests(const std::string& rows) {
  return std::string(kQuestsHeader) + rows;
}

// A position such as quests.csv:2:4 is the first row under the header, column questType;
// quests.csv:3:13 is the second row's pomrikMissionId. The replaced quest tables all keep a q_01,
// which the good spawner named key refers to. Missions 1 and 3 are reported as skipping 2. The
// crystal case leaves worm_whistle as the single drop, and q_01's reward is a worm_whistle too, so
// neither source gives the crystal that q_03 counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestsConfigChecksTest,
    ::testing::Values(
        CheckCase{"unknown quest type", "quests.csv", Quests("q_01,r_01,H,Slaying,,,,5,,,elder,FALSE,1"),
                  "quests.csv:2:4: error: quest \"q_01\": questType \"Slaying\""},
        CheckCase{"requirement row missing", "quests.csv",
                  Quests("q_01,r_09,H,Elimination,,,,5,,,elder,FALSE,1"),
                  "quests.csv:2:2: error: quest \"q_01\": parameters \"r_09\""},
        CheckCase{"requirement of the wrong kind", "quests.csv",
                  Quests("q_01,r_02,H,Elimination,,,,5,,,elder,FALSE,1"),
                  "error: quest \"q_01\": requirement \"r_02\" has no requiredEnemyType"},
        CheckCase{
            "enemy the table lacks", "quest_requirements.csv",
            "id,requiredEnemyType,requiredItemType,requiredResourceType\nr_01,scraper,,\nr_02,,,Scrap\nr_03,,"
            "crystal,",
            "requirement \"r_01\" counts requiredEnemyType \"scraper\", which the enemies table does not "
            "have"},
        CheckCase{
            "two requirement columns", "quest_requirements.csv",
            "id,requiredEnemyType,requiredItemType,requiredResourceType\nr_01,scrapper,crystal,\nr_02,,,"
            "Scrap\nr_03,,crystal,",
            "quest_requirements.csv:2:1: error: requirement \"r_01\": 2 of"},
        CheckCase{"no requirement column", "quest_requirements.csv",
                  "id,requiredEnemyType,requiredItemType,requiredResourceType\nr_01,,,\nr_02,,,Scrap\nr_03,,"
                  "crystal,",
                  "quest_requirements.csv:2:2: error: requirement \"r_01\": 0 of"},
        CheckCase{"prerequisite naming no quest", "quests.csv",
                  Quests("q_01,r_01,H,Elimination,,,,5,,q_00,elder,FALSE,1"),
                  "quests.csv:2:10: error: quest \"q_01\": questIdPrerequisite \"q_00\""},
        CheckCase{"prerequisite cycle", "quests.csv",
                  Quests("q_01,r_01,H,Elimination,,,,5,,q_02,elder,FALSE,1\n"
                         "q_02,r_02,H,ResourceCollection,,,,5,,q_01,elder,FALSE,2"),
                  "quests.csv:2:10: error: quest \"q_01\": its prerequisites lead back to it"},
        CheckCase{"reward the items table lacks", "quests.csv",
                  Quests("q_01,r_01,H,Elimination,,,,5,gold,,elder,FALSE,1"),
                  "quests.csv:2:9: error: quest \"q_01\": rewardItemId \"gold\""},
        CheckCase{"no quest giver", "quests.csv", Quests("q_01,r_01,H,Elimination,,,,5,,,,FALSE,1"),
                  "quests.csv:2:11: error: quest \"q_01\": questGiverId is empty"},
        CheckCase{"target below one", "quests.csv", Quests("q_01,r_01,H,Elimination,,,,0,,,elder,FALSE,1"),
                  "quests.csv:2:8: warning: quest \"q_01\": targetAmount 0"},
        CheckCase{"mission used twice", "quests.csv",
                  Quests("q_01,r_01,H,Elimination,,,,5,,,elder,FALSE,1\n"
                         "q_02,r_02,H,ResourceCollection,,,,5,,q_01,elder,FALSE,1"),
                  "quests.csv:3:13: error: quest \"q_02\": pomrikMissionId 1 is quest \"q_01\"'s already"},
        CheckCase{"missions with a gap", "quests.csv",
                  Quests("q_01,r_01,H,Elimination,,,,5,,,elder,FALSE,1\n"
                         "q_02,r_02,H,ResourceCollection,,,,5,,q_01,elder,FALSE,3"),
                  "error: pomrikMissionIds skip 2: quest \"q_02\" has 3"},
        CheckCase{"spawner naming no quest", "spawners.csv",
                  "id,enemyId,totalEnemiesToSpawn,activeQuestId\nheaps,scrapper,6,\nkey,brute,1,q_04",
                  "spawners.csv:3:4: error: spawner \"key\": activeQuestId \"q_04\""},
        CheckCase{"nothing spawns the enemy", "spawners.csv",
                  "id,enemyId,totalEnemiesToSpawn,activeQuestId\nkey,brute,1,",
                  "warning: quest \"q_01\" counts "
                  "\"scrapper\", but no spawner spawns it"},
        CheckCase{"nothing drops the item", "item_drops.csv",
                  "id,itemId,amount,lootPrefab\nx,worm_whistle,1,Loot/Item",
                  "warning: quest \"q_03\" counts \"crystal\", but no item drop or quest reward gives it"}),
    test::NameFromWhat{});

// Reads the real tables from the assets folder named by the build. The empty problem list is asked
// for besides Ok, and the report is printed on failure so that the offending row can be found.
TEST(QuestsShippedConfigTest, TheShippedTablesPass) {
  ConfigCheckRegistry registry;
  AddQuestsConfigChecks(registry);
  const ConfigCheckResult shipped = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(shipped.Ok()) << Printed(shipped);
  EXPECT_TRUE(shipped.problems.empty()) << Printed(shipped);
}

}  // namespace
}  // namespace burrow
