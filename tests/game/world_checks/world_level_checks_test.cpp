/*
 * Runs the world level checks, which compare a level's JSON objects with the config tables, first
 * on the shipped assets and then on a small world written to a temporary directory. Run wraps a
 * list of objects into a level file, runs the check and keeps the outcome in `result`, so a test
 * can look at both the printed text and the problems. The fault cases each change a working world
 * in one place and expect a message that names the file, the object or row, and the field. An
 * unknown name in the level is an error, while a table row without an object is a warning.
 */
#include "game/world_checks/world_level_checks.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/economy/economy_config_checks.hpp"
#include "game/farms/farms_config_checks.hpp"
#include "game/gates/gates_config_checks.hpp"
#include "support/case_name.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

// The filters the shipped prefabs set, as the command reads them from the prefabs themselves.
std::optional<std::string> ShippedPrefabFilter(std::string_view prefab) {
  // The transparent comparator std::less<> lets find take the string_view directly, without
  // building a string.
  static const std::map<std::string, std::string, std::less<>> filters{{"World/Forge", "Hero"},
                                                                       {"World/Den", "Worm"},
                                                                       {"World/HarpoonWorks", "Harpoon"},
                                                                       {"World/GooFarm", "WormFarm"}};
  const auto found = filters.find(prefab);
  // A prefab outside the map, such as "World/Gate", has no filter of its own, which differs from
  // having an empty one.
  if (found == filters.end()) return std::nullopt;
  return found->second;
}

TEST(ShippedWorldLevelChecksTest, TheDefaultLevelPlacesEveryGateFarmFilterAndLockTheTablesKnow) {
  const std::filesystem::path assets(BURROW_ASSETS_DIR);
  ConfigCheckRegistry registry;
  AddEconomyConfigChecks(registry);
  AddGatesConfigChecks(registry);
  AddFarmsConfigChecks(registry);
  AddWorldLevelChecks(registry, assets / "levels" / "rustwater_flats.json", &ShippedPrefabFilter);
  const ConfigCheckResult result = RunConfigCheck(registry, assets);
  const std::string printed = Printed(result);
  // Ok() still holds when there are nothing but warnings, so this search is the stricter test: a
  // mere warning that mentions the level file fails it too.
  EXPECT_EQ(printed.find("rustwater_flats.json"), std::string::npos) << printed;
  EXPECT_TRUE(result.Ok()) << printed;
}

// The tables of a small world: two gates, one farm, upgrades of two groups, player levels 0 to 3.
class WorldLevelChecksTest : public ::testing::Test {
 protected:
  WorldLevelChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    Table("gates.csv",
          "id,requiredItemId,requiredLevel,shouldRemainOpen\ngate_ridge,,1,FALSE\ngate_bridge,,3,TRUE");
    Table("farms.csv",
          "id,requiredItemId,resourceType,generationRateStat,maxCapacityStat\n"
          "farm_goo,farm_permit,Goo,FarmGooRate,FarmGooCapacity");
    // The filters in use are "Hero" and "WormFarm". A level's filter "Worm" is accepted because it
    // selects the WormFarm row, while "Farm" selects nothing, so merely occurring inside the name
    // is not enough.
    Table("upgrades.csv",
          "id,upgradeId,upgradeFilter,level,type,name,description,sortOrder,cost,costResourceType,"
          "iconAddress,value\n"
          "hero_health_0,hero_health,Hero,0,HeroHealthBonus,Hide,+{0},1,0,Scrap,,0\n"
          "farm_rate_0,farm_rate,WormFarm,0,FarmRateBonus,Pumps,+{0},1,0,Scrap,,0");
    // Levels 0 to 3 exist, so a lock waiting for level 2 is fine and one waiting for level 7 is an
    // error.
    Table("progress.csv",
          "id,requiredExperience,rewardsId,doubleRewardCostsId\n0,0,,\n1,0,,\n2,50,,\n3,80,,");
  }
  void Table(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it. Binary mode keeps the line ends as written.
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  std::string Config(const std::string& name) const { return (dir.Path() / "config" / name).string(); }
  std::filesystem::path LevelPath() const { return dir.Path() / "level.json"; }
  // `objects` is the inside of a JSON array, and the caller supplies the commas between its
  // entries. The registry is new on each call and holds the world level checks alone, so the
  // problem counts the tests compare include nothing from the economy, gate or farm table checks.
  std::string Run(const std::string& objects) {
    std::ofstream(LevelPath(), std::ios::binary) << R"({"name": "L", "objects": [)" << objects << "]}";
    ConfigCheckRegistry registry;
    AddWorldLevelChecks(registry, LevelPath(), &ShippedPrefabFilter);
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }

  test::TempDir dir;
  ConfigCheckResult result;
};

// Pastes its arguments into the JSON without escaping, so names must not contain quotes, and
// `components` must itself be the text of a JSON object.
std::string Object(const std::string& name, const std::string& prefab, const std::string& components = "{}") {
  return R"({"name": ")" + name + R"(", "prefab": ")" + prefab + R"(", "components": )" + components + "}";
}

const std::string kGateRidge = Object("gate_ridge", "World/Gate");
const std::string kGateBridge = Object("gate_bridge", "World/Gate");
const std::string kFarm = Object("farm_goo", "World/GooFarm");
const std::string kForge = Object("Forge", "World/Forge");
const std::string kLock =
    Object("ForgeLock", "Level/LevelLockController", R"({"LevelLockController": {"_levelToUnlock": 2}})");

// Also covers two defaults: the forge passes with its prefab's filter "Hero", and a lock with no
// components of its own raises no problem.
TEST_F(WorldLevelChecksTest, AWorldTheTablesKnowPasses) {
  // The bridge gate named by a custom id, the farm under a parent with its filter set by the level.
  const std::string printed = Run(
      kGateRidge + "," +
      Object("BridgeGate", "World/Gate", R"({"IdComponent": {"_id": "gate_bridge", "_useCustomId": true}})") +
      R"(, {"name": "Farms", "children": [)" +
      Object("farm_goo", "World/GooFarm", R"({"FarmBuildingController": {"_upgradeFilter": "Worm"}})") +
      "]}," + kForge + "," + kLock + "," + Object("DefaultLock", "Level/LevelLockController"));
  EXPECT_TRUE(result.problems.empty()) << printed;
}

struct WorldFault {
  std::string what;
  std::string objects;
  std::string file;  // "level" or a table's file name
  std::string line;  // after the file: the place and the message's start
  // The total for the whole level, knock-on problems included. The misspelt custom id gives 2:
  // "gate_brige" has no row, and the row "gate_bridge" is left without an object.
  size_t problems = 1;
};

class WorldLevelFaultTest : public WorldLevelChecksTest, public ::testing::WithParamInterface<WorldFault> {};

TEST_P(WorldLevelFaultTest, IsOneLineNamingTheFileTheObjectOrRowAndTheField) {
  const WorldFault& fault = GetParam();
  const std::string printed = Run(fault.objects);
  const std::string file = fault.file == "level" ? LevelPath().string() : Config(fault.file);
  const std::string expected = file + fault.line;
  // Only the start of the message is compared, since the rest may go on with paths or advice. The
  // count below catches extra problems the search would miss.
  EXPECT_NE(printed.find(expected), std::string::npos) << "expected: " << expected << "\n" << printed;
  EXPECT_EQ(result.problems.size(), fault.problems) << printed;
}

// Starts with a comma because it is appended to the gates. It has to stay below the strings it
// joins: globals in one source file are initialized from top to bottom, and joining them earlier
// would read strings not yet built.
const std::string kWorldButGates = "," + kFarm + "," + kForge + "," + kLock;

// Each case keeps the rest of the world intact, so that the one change accounts for its problems.
// A nested object is named by its path, as in "Base/Forge". The level "2" in quotes is refused
// although the number 2 would pass, because the check wants a JSON number.
INSTANTIATE_TEST_SUITE_P(
    Faults, WorldLevelFaultTest,
    ::testing::Values(
        WorldFault{"a gate without its row",
                   kGateRidge + "," + kGateBridge + "," + Object("gate_sky", "World/Gate") + kWorldButGates,
                   "level",
                   ": error: object \"gate_sky\", field name: gate \"gate_sky\" is not a row of " +
                       std::string("config/gates.csv") + ", so the gate stays shut"},
        WorldFault{"a gate row without its object", kGateRidge + kWorldButGates, "gates.csv",
                   ":3:1: warning: gate \"gate_bridge\": no object of "},
        WorldFault{"a custom gate id without its row",
                   kGateRidge + "," +
                       Object("gate_bridge", "World/Gate",
                              R"({"IdComponent": {"_id": "gate_brige", "_useCustomId": true}})") +
                       kWorldButGates,
                   "level",
                   ": error: object \"gate_bridge\", field IdComponent._id: gate \"gate_brige\" is not a row",
                   2},
        WorldFault{"a farm row without its object",
                   kGateRidge + "," + kGateBridge + "," + kForge + "," + kLock, "farms.csv",
                   ":2:1: warning: farm \"farm_goo\": no object of "},
        WorldFault{"a farm without its row",
                   kGateRidge + "," + kGateBridge + "," + kFarm + "," + Object("farm_mud", "World/GooFarm") +
                       "," + kForge + "," + kLock,
                   "level", ": error: object \"farm_mud\", field name: farm \"farm_mud\" is not a row of"},
        WorldFault{"a building's filter the level sets to no upgrade",
                   kGateRidge + "," + kGateBridge + "," + kFarm + "," + kLock + "," +
                       R"({"name": "Base", "children": [)" +
                       Object("Forge", "World/Forge",
                              R"({"UpgradeBuildingController": {"_upgradeFilter": "Heor"}})") +
                       "]}",
                   "level",
                   ": error: object \"Base/Forge\", field UpgradeBuildingController._upgradeFilter: \"Heor\" "
                   "selects no upgrade of"},
        WorldFault{"a building whose prefab's filter selects no upgrade",
                   kGateRidge + "," + kGateBridge + "," + kFarm + "," + kForge + "," + kLock + "," +
                       Object("HarpoonWorks", "World/HarpoonWorks"),
                   "level",
                   ": error: object \"HarpoonWorks\", UpgradeBuildingController._upgradeFilter of prefab "
                   "\"World/HarpoonWorks\": "
                   "\"Harpoon\" selects no upgrade"},
        WorldFault{
            "a farm's filter the level sets to no upgrade",
            kGateRidge + "," + kGateBridge + "," +
                Object("farm_goo", "World/GooFarm",
                       R"({"FarmBuildingController": {"_upgradeFilter": "Farm"}})") +
                "," + kForge + "," + kLock,
            "level",
            ": error: object \"farm_goo\", field FarmBuildingController._upgradeFilter: \"Farm\" selects "
            "no upgrade"},
        WorldFault{"a lock waiting for a level the table lacks",
                   kGateRidge + "," + kGateBridge + "," + kFarm + "," + kForge + "," +
                       Object("SkyLock", "Level/LevelLockController",
                              R"({"LevelLockController": {"_levelToUnlock": 7}})"),
                   "level",
                   ": error: object \"SkyLock\", field LevelLockController._levelToUnlock: level 7 is not a "
                   "row of "},
        WorldFault{"a lock level that is not a whole number",
                   kGateRidge + "," + kGateBridge + "," + kFarm + "," + kForge + "," +
                       Object("OddLock", "Level/LevelLockController",
                              R"({"LevelLockController": {"_levelToUnlock": "2"}})"),
                   "level",
                   ": error: object \"OddLock\", field LevelLockController._levelToUnlock: expected a whole "
                   "number"}),
    test::NameFromWhat());

TEST_F(WorldLevelChecksTest, ALevelThatCannotBeReadIsOneError) {
  ConfigCheckRegistry registry;
  // Written by hand because Run would close the array and the object, and this text has to break
  // off in the middle.
  std::ofstream(LevelPath()) << R"({"name": "L", "objects": [)";
  AddWorldLevelChecks(registry, LevelPath(), &ShippedPrefabFilter);
  result = RunConfigCheck(registry, dir.Path());
  const std::string printed = Printed(result);
  // Exactly one problem: the gate and farm rows must not each add a warning about a missing object
  // when the level could not be read at all.
  ASSERT_EQ(result.problems.size(), 1u) << printed;
  EXPECT_NE(printed.find(LevelPath().string() + ": error: the level cannot be read"), std::string::npos)
      << printed;
}

TEST_F(WorldLevelChecksTest, RowWarningsAloneLeaveTheCheckPassing) {
  // Leaves out both gates and keeps the farm, so gate_ridge and gate_bridge give one warning each.
  const std::string printed = Run(kFarm + "," + kForge + "," + kLock);
  EXPECT_EQ(result.problems.size(), 2u) << printed;
  EXPECT_TRUE(result.Ok()) << "a row no one places breaks nothing\n" << printed;
}

}  // namespace
}  // namespace burrow
