/*
 * Runs the config check over level files and expects each spawner object in them to lead to a row
 * of the spawner table and to have an id of its own within its level. The first test does this on
 * the game's own assets. The fixture writes a small table and hand-made levels into a temporary
 * folder, and Run then lists the level files, checks them and returns the printed problems. Levels
 * must therefore be written before Run is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/spawners/spawner_level_checks.hpp"
#include "game/spawners/spawners_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

TEST(ShippedSpawnerLevelChecksTest, EveryShippedLevelNamesRowsWithUniqueIds) {
  const std::filesystem::path assets(BURROW_ASSETS_DIR);
  const auto levels = ShippedLevelFiles(assets);
  // Without this an empty file list would pass the test with nothing checked.
  ASSERT_FALSE(levels.empty());
  ConfigCheckRegistry registry;
  AddSpawnersConfigChecks(registry);
  AddSpawnerLevelChecks(registry, levels);
  const ConfigCheckResult result = RunConfigCheck(registry, assets);
  EXPECT_TRUE(result.problems.empty()) << Printed(result);
  // Both sets of checks are registered, yet the count stays 1: the spawner table is counted and
  // the level files are not.
  EXPECT_EQ(result.tablesChecked, 1u);
}

// A spawner table with two rows and levels written for each case.
class SpawnerLevelChecksTest : public ::testing::Test {
 protected:
  SpawnerLevelChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    std::filesystem::create_directories(dir.Path() / "levels");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test can read it.
    std::ofstream(dir.Path() / "config" / "spawners.csv")
        << "id,enemyId,totalEnemiesToSpawn,minRespawnTime,maxRespawnTime,respawnGroupSize\n"
           "heaps,scrapper,4,10,20,2\nridge,spitter,2,10,20,1";
  }
  std::filesystem::path Level(const std::string& name, const std::string& objects) {
    const std::filesystem::path path = dir.Path() / "levels" / name;
    std::ofstream(path) << R"({"name": "L", "objects": [)" << objects << "]}";
    return path;
  }
  // Only the level checks are registered here, so the table's enemy ids need no enemy table beside
  // it. The result is kept in `result` for the tests that count problems, and the text is returned
  // for those that search it.
  std::string Run() {
    ConfigCheckRegistry registry;
    AddSpawnerLevelChecks(registry, ShippedLevelFiles(dir.Path()));
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }
  // `components` is pasted in as raw JSON, so it must be a complete object; the default gives a
  // spawner that is known by its name alone.
  static std::string Spawner(const std::string& name, const std::string& components = "{}") {
    return R"({"name": ")" + name + R"(", "prefab": "Enemies/EnemySpawner", "components": )" + components +
           "}";
  }

  test::TempDir dir;
  ConfigCheckResult result;
};

TEST_F(SpawnerLevelChecksTest, SpawnersNamingRowsByNameConfigIdOrCustomIdPass) {
  // The first spawner matches by its own name, the second by `_configId`, and the third by its
  // custom id, since neither "west_heaps" nor "x" is a row.
  Level("a.json", Spawner("heaps") + "," +
                      Spawner("west_heaps", R"({"EnemySpawnerController": {"_configId": "heaps"}})") + "," +
                      Spawner("x", R"({"IdComponent": {"_id": "ridge", "_useCustomId": true}})"));
  // Another level may reuse the ids: they are unique per level.
  Level("b.json", Spawner("heaps"));
  const std::string printed = Run();
  EXPECT_TRUE(result.problems.empty()) << printed;
}

TEST_F(SpawnerLevelChecksTest, EachFaultNamesLevelObjectAndField) {
  // "again" sits under "Area" to show that children are searched too and are reported by their
  // path. Its custom id "heaps" is a real row, so its one fault is that the first object already
  // holds that id.
  const auto level =
      Level("bad.json", Spawner("heaps") + "," + Spawner("gone_row") + "," +
                            Spawner("typo", R"({"EnemySpawnerController": {"_configId": "heapz"}})") + "," +
                            R"({"name": "Area", "children": [)" +
                            Spawner("again", R"({"IdComponent": {"_id": "heaps", "_useCustomId": true}})") +
                            "]}," + Spawner("odd", R"({"EnemySpawnerController": {"_configId": 7}})"));
  const std::string printed = Run();
  EXPECT_FALSE(result.Ok());
  const std::string file = level.string() + ": error: ";
  for (const std::string& expected : {
           file + "object \"gone_row\", field name: \"gone_row\" is not a row of config/spawners.csv",
           file + "object \"typo\", field EnemySpawnerController._configId: \"heapz\" is not a row",
           file + "object \"Area/again\", field IdComponent._id: spawner id \"heaps\" is taken by object "
                  "\"heaps\"",
           file + "object \"odd\", field EnemySpawnerController._configId: expected a text",
       }) {
    EXPECT_NE(printed.find(expected), std::string::npos) << "expected: " << expected << "\n" << printed;
  }
  // "odd" then falls back to its name, which no row has: two lines, nothing more.
  EXPECT_EQ(result.problems.size(), 5u) << printed;
}

TEST_F(SpawnerLevelChecksTest, ALevelThatCannotBeParsedIsOneError) {
  // The text stops inside the objects array, so no object can be checked and a single problem
  // stands for the whole file.
  const auto level = dir.Path() / "levels" / "broken.json";
  std::ofstream(level) << R"({"name": "L", "objects": [)";
  const std::string printed = Run();
  ASSERT_EQ(result.problems.size(), 1u) << printed;
  EXPECT_NE(printed.find(level.string() + ": error: the level cannot be read"), std::string::npos) << printed;
}

}  // namespace
}  // namespace burrow
