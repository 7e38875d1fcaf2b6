// `burrow check` on the harpoons table and the launchers levels place.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/harpoons/harpoons_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {
namespace {

// Runs the harpoons config check on files written to a temporary folder and searches the printed
// report. The table holds the single row "Harpoon", so a launcher naming another row must be
// reported. Each test writes its level.json first and then calls Check, which adds the table,
// registers the checks and runs them.
constexpr const char* kTable =
    "Id,ConcurrentCountStat,MinRangeStat,MaxRangeStat,DamageStat,DamageFrequencyStat,PullVelocityStat,"
    "IsUndergroundAttack\n"
    "Harpoon,A,B,C,D,E,F,FALSE";

class HarpoonsCheckTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the check reads it. Binary mode keeps the line ends as given.
    std::ofstream(dir.Path() / name, std::ios::binary) << text;
  }

  // The list passed in says which launchers a prefab carries: Heroes/Worm has one on the row
  // "Harpoon" and one on "Tentacle", which the table lacks. A level placing that prefab therefore
  // fails without naming a row itself.
  std::string Check() {
    Write("harpoons.csv", kTable);
    ConfigCheckRegistry registry;
    AddHarpoonsConfigChecks(
        registry, {dir.Path() / "level.json"},
        {{"Heroes/Worm", "MainHarpoon", "Harpoon"}, {"Heroes/Worm", "TentacleHarpoon", "Tentacle"}},
        "harpoons.csv");
    return Printed(RunConfigCheck(registry, dir.Path()));
  }

  TempDir dir;
};

TEST_F(HarpoonsCheckTest, EveryLauncherALevelPlacesMustNameARow) {
  // Covers both ways a launcher gets into a level: the worm brings two through its prefab, while
  // the turret and "Ok" set the component's field on the object.
  Write("level.json", R"({"name": "L", "objects": [
      {"name": "Worm", "prefab": "Heroes/Worm"},
      {"name": "Turret", "components": {"HarpoonController": {"_modelId": "Crossbow"}}},
      {"name": "Ok", "components": {"HarpoonController": {"_modelId": "Harpoon"}}}]})");
  const std::string printed = Check();
  EXPECT_NE(printed.find("object \"Worm\" (prefab Heroes/Worm), launcher TentacleHarpoon, field "
                         "HarpoonController._modelId: \"Tentacle\" is not a row of"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("object \"Turret\", field HarpoonController._modelId: \"Crossbow\" is not a row of"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("MainHarpoon"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("\"Ok\""), std::string::npos) << printed;
  // Two launchers are wrong, yet the count is 1: it counts failed checks, not the problems found
  // in them.
  EXPECT_NE(printed.find("1 failed"), std::string::npos) << printed;
}

TEST_F(HarpoonsCheckTest, ALevelWhoseLaunchersNameRowsPasses) {
  Write(
      "level.json",
      R"({"name": "L", "objects": [{"name": "Ok", "components": {"HarpoonController": {"_modelId": "Harpoon"}}}]})");
  // No object here uses Heroes/Worm, so its "Tentacle" launcher is not held against the level:
  // only prefabs that are placed count.
  EXPECT_NE(Check().find("0 failed"), std::string::npos);
}

}  // namespace
}  // namespace burrow::test
