// `burrow check` on the levels' attack holes: a hole asking for a player level the progress table
// lacks, or for more underground upgrade than the ladders can ever give, never opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/spawners/spawner_level_checks.hpp"
#include "game/underground_attack/underground_attack_level_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

// Runs on the real assets, found through the path compiled in as BURROW_ASSETS_DIR, so a change to
// a level or a table can break it without any code changing.
TEST(ShippedUndergroundLevelChecksTest, EveryShippedHoleCanOpen) {
  const std::filesystem::path assets(BURROW_ASSETS_DIR);
  ConfigCheckRegistry registry;
  AddUndergroundAttackLevelChecks(registry, ShippedLevelFiles(assets));
  const ConfigCheckResult result = RunConfigCheck(registry, assets);
  EXPECT_TRUE(result.problems.empty()) << Printed(result);
}

// Player levels 0 to 3; the underground ladder tops out at 2 (its last row), the range ladder adds
// nothing to "UndergroundLevel".
class UndergroundLevelChecksTest : public ::testing::Test {
 protected:
  // Writes the tables that all cases share; each test adds its own level file. Every stream is a
  // temporary that closes at the end of its statement, so the files are complete before a check
  // reads them.
  UndergroundLevelChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    std::filesystem::create_directories(dir.Path() / "levels");
    std::ofstream(dir.Path() / "config" / "progress.csv")
        << "id,requiredExperience,rewardsId,doubleRewardCostsId\n0,0,,\n1,0,,\n2,50,,\n3,80,,";
    // Ties the ladders to the stats: "UndergroundLevel" is made of UndergroundLevelBonus alone, so
    // the range ladder's 5 must not raise its limit.
    std::ofstream(dir.Path() / "config" / "stats.csv")
        << "id,statFormula\nUndergroundLevel,UndergroundLevelBonus\nWormSpecialRange,4 + "
           "UndergroundRangeBonus";
    const char* header =
        "id,upgradeId,upgradeFilter,level,type,name,description,sortOrder,cost,costResourceType,"
        "iconAddress,value\n";
    // A ladder's value is that of its highest row, not a sum. Adding the underground rows would
    // give 0 + 1 + 2 = 3 and let through the hole that asks for 3.
    std::ofstream(dir.Path() / "config" / "upgrades.csv")
        << header
        << "ua_0,underground_attack,Worm,0,UndergroundLevelBonus,D,d,3,0,Scrap,,0\n"
           "ua_1,underground_attack,Worm,1,UndergroundLevelBonus,D,d,3,10,Scrap,,1\n"
           "ua_2,underground_attack,Worm,2,UndergroundLevelBonus,D,d,3,20,Scrap,,2\n"
           "ur_0,underground_range,Worm,0,UndergroundRangeBonus,W,w,4,0,Scrap,,0\n"
           "ur_1,underground_range,Worm,1,UndergroundRangeBonus,W,w,4,10,Scrap,,5";
  }
  // Writes the one level file, replacing an earlier one. Several objects have to be joined with
  // commas by the caller.
  void Level(const std::string& objects) {
    std::ofstream(dir.Path() / "levels" / "holes.json") << R"({"name": "L", "objects": [)" << objects << "]}";
  }
  // `fields` is pasted as it is between the component's braces, so it must be valid JSON members.
  // An empty string gives `{}`, a hole with nothing but its defaults.
  static std::string Hole(const std::string& name, const std::string& fields) {
    return R"({"name": ")" + name +
           R"(", "prefab": "World/AttackHole", "components": {"UndergroundAttackHoleController": {)" +
           fields + "}}}";
  }
  // Call it after Level(), as the level files are looked up here. The result stays in the fixture,
  // so a test can count the problems as well as search the printed text.
  std::string Run() {
    ConfigCheckRegistry registry;
    AddUndergroundAttackLevelChecks(registry, ShippedLevelFiles(dir.Path()));
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }

  test::TempDir dir;
  ConfigCheckResult result;
};

// Hole C sits on both limits, the last player level 3 and the top upgrade 2, which shows that the
// limits themselves are allowed. The hole without fields shows that the defaults pass too.
TEST_F(UndergroundLevelChecksTest, HolesWithinTheTablesPass) {
  Level(Hole("A", R"("_requiredPlayerLevel": 2, "_requiredUpgradeLevel": 1)") + "," +
        Hole("C", R"("_requiredPlayerLevel": 3, "_requiredUpgradeLevel": 2)") + "," + Hole("Defaults", ""));
  const std::string printed = Run();
  EXPECT_TRUE(result.problems.empty()) << printed;
}

// Each hole breaks one rule and keeps the other: level 7 is not among 0 to 3 but upgrade 1 is
// fine, and upgrade 3 is above 2 but level 2 exists. That is why exactly two problems are
// expected.
TEST_F(UndergroundLevelChecksTest, AnUnknownLevelOrAnUnreachableUpgradeNamesLevelObjectAndField) {
  Level(Hole("Far", R"("_requiredPlayerLevel": 7, "_requiredUpgradeLevel": 1)") + "," +
        Hole("Deep", R"("_requiredPlayerLevel": 2, "_requiredUpgradeLevel": 3)"));
  const std::string printed = Run();
  ASSERT_EQ(result.problems.size(), 2u) << printed;
  EXPECT_NE(printed.find("holes.json"), std::string::npos) << printed;
  EXPECT_NE(
      printed.find("object \"Far\", field UndergroundAttackHoleController._requiredPlayerLevel: 7 is not a "
                   "level of"),
      std::string::npos)
      << printed;
  EXPECT_NE(printed.find(
                "object \"Deep\", field UndergroundAttackHoleController._requiredUpgradeLevel: 3 is above 2"),
            std::string::npos)
      << printed;
}

}  // namespace
}  // namespace burrow
