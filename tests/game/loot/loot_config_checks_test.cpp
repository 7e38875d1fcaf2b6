/*
 * Runs the loot config check over CSV files on disk and compares what it prints. The fixture
 * writes three small tables to a temporary folder when it is built. Check() runs the check there
 * against a fixed set of prefab addresses, returns the printed text and keeps the result in a
 * member for the counts. A second test runs the same check on the game's own assets folder, where
 * nothing may be reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/loot/loot_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

// Drop tables with one good row each and a row for every fault the check knows.
class LootConfigChecksTest : public ::testing::Test {
 protected:
  LootConfigChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    Write("items.csv", "id,type\nrusty_key,Key\ncrystal,Generic");
    Write("resource_drops.csv",
          "id,resourceType,amount,lootPrefab,minTimeToCollect,maxTimeToCollect,lootProbability,canSplit\n"
          "scrapper_drops,Scrap,10,Loot/Scrap_Pile,30,40,1,TRUE\n"
          "crawler_drops,Scrap,0,Loot/Scrap_Pile,30,40,1,TRUE\n"
          "beast_drops,Goo,25,Loot/Gooo,-1,-1,1,TRUE\n"
          "brute_drops,Scrap,5,Loot/Scrap_Pile,40,30,1,TRUE");
    Write("item_drops.csv",
          "id,itemId,amount,lootPrefab,minTimeToCollect,maxTimeToCollect,lootProbability,canSplit\n"
          "brute_drops,rusty_key,1,Loot/Item,-1,-1,1,FALSE\n"
          "spitter_drops,cristal,1,Loot/Item,-1,-1,0.3,FALSE");
  }
  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends as given. The stream is a temporary, so the file is closed
    // before the check opens it.
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  std::string At(const std::string& file) const { return (dir.Path() / "config" / file).string(); }
  std::string Check() {
    ConfigCheckRegistry registry;
    AddLootConfigChecks(registry, [this](std::string_view address) { return prefabs.contains(address); });
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }

  test::TempDir dir;
  std::set<std::string, std::less<>> prefabs = {"Loot/Scrap_Pile", "Loot/Item"};
  ConfigCheckResult result;
};

TEST_F(LootConfigChecksTest, EveryFaultIsOneLineNamingTheTableRowAndColumn) {
  const std::string out = Check();
  const std::string expected[] = {
      At("resource_drops.csv") +
          ":3:3: error: drop group \"crawler_drops\": amount 0 is not above 0, so the stack drops nothing\n",
      At("resource_drops.csv") +
          ":4:4: error: drop group \"beast_drops\": lootPrefab \"Loot/Gooo\" is no prefab "
          "the game has, so the stack is lost\n",
      At("resource_drops.csv") +
          ":5:6: warning: drop group \"brute_drops\": maxTimeToCollect 30 is below "
          "minTimeToCollect 40, so the loot lies 40 s\n",
      At("item_drops.csv") +
          ":3:2: error: drop group \"spitter_drops\": itemId \"cristal\", which the items table does not "
          "have\n"};
  for (const std::string& line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << out;
  EXPECT_EQ(out.find("scrapper_drops"), std::string::npos) << "a good row is fine\n" << out;
  // The id brute_drops can't show that the item row is fine, as the resource row with that id is
  // reported, so the item id is looked for.
  EXPECT_EQ(out.find("rusty_key"), std::string::npos) << out;
  EXPECT_EQ(result.tablesChecked, 2u);
  EXPECT_EQ(result.tablesFailed, 2u);
}

TEST_F(LootConfigChecksTest, TheShippedDropTablesPass) {
  ConfigCheckRegistry registry;
  // Any other address counts as missing, so a shipped table that uses a new prefab needs it added
  // here.
  AddLootConfigChecks(registry, [](std::string_view address) {
    return address == "Loot/Scrap_Pile" || address == "Loot/Goo" || address == "Loot/Item";
  });
  const ConfigCheckResult shipped = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(shipped.Ok()) << Printed(shipped);
  EXPECT_TRUE(shipped.problems.empty()) << Printed(shipped);
}

}  // namespace
}  // namespace burrow
