/*
 * Runs the spawner table's config checks, first on the game's own assets and then on small broken
 * tables written to a temporary folder. The fixture writes the files and keeps the result, while
 * the tests search the printed text for the file, line and column of each fault. Both tables must
 * be written before Run, because enemy ids are looked up in the enemy table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/spawners/spawners_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

ConfigCheckResult Check(const std::filesystem::path& folder) {
  ConfigCheckRegistry registry;
  AddSpawnersConfigChecks(registry);
  return RunConfigCheck(registry, folder);
}

TEST(SpawnersConfigChecksTest, TheShippedTableNamesShippedEnemiesAndPasses) {
  const ConfigCheckResult result = Check(std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(result.Ok()) << Printed(result);
  EXPECT_TRUE(result.problems.empty()) << Printed(result);
  // The enemy table is consulted as well but is not counted, as only the spawner checks are
  // registered.
  EXPECT_EQ(result.tablesChecked, 1u);
}

class BrokenSpawnersTest : public ::testing::Test {
 protected:
  // Binary mode keeps the line ends as written on every platform.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir.Path() / "config");
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  std::string Run() {
    result = Check(dir.Path());
    return Printed(result);
  }

  // The order matters: the column numbers expected below count from 1 along this line, so enemyId
  // is 2 and respawnGroupSize is 6.
  static constexpr const char* HEADER =
      "id,enemyId,totalEnemiesToSpawn,minRespawnTime,maxRespawnTime,respawnGroupSize,respawnCooldown,"
      "saveRespawnTimes,activeQuestId\n";
  test::TempDir dir;
  ConfigCheckResult result;
};

TEST_F(BrokenSpawnersTest, EachBadCellIsNamedByLineAndColumn) {
  Write("enemies.csv", "id,prefabAddress,enemyCombatType\nscrapper,Enemies/Scrapper,Foot");
  Write("spawners.csv", std::string(HEADER) +
                            "heaps,scrapper,4,10,20,2,3,TRUE,\n"
                            "ghosts,wraith,2,10,20,1,0,FALSE,\n"
                            "empty,scrapper,0,10,20,1,0,FALSE,\n"
                            "lazy,scrapper,3,10,20,0,0,FALSE,\n"
                            "backwards,scrapper,3,30,20,1,0,FALSE,\n"
                            "forever,scrapper,3,30,0,1,0,TRUE,");
  const std::string printed = Run();
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(printed.find("spawners.csv:3:2: error: row \"ghosts\": enemyId \"wraith\" is not a row of"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("spawners.csv:4:3: error: row \"empty\": totalEnemiesToSpawn is 0"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("spawners.csv:5:6: error: row \"lazy\": respawnGroupSize is 0"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find(
                "spawners.csv:6:4: error: row \"backwards\": minRespawnTime 30 is above maxRespawnTime 20"),
            std::string::npos)
      << printed;
  // A bound at 0 makes kills permanent: no range to check.
  EXPECT_EQ(printed.find("forever"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("heaps"), std::string::npos) << printed;
}

TEST_F(BrokenSpawnersTest, ADuplicateIdFailsTheTable) {
  Write("enemies.csv", "id,prefabAddress,enemyCombatType\nscrapper,Enemies/Scrapper,Foot");
  // The rows differ in their totals, 4 and 2, so it is the id alone that makes them duplicates.
  Write("spawners.csv",
        std::string(HEADER) + "heaps,scrapper,4,10,20,2,3,TRUE,\nheaps,scrapper,2,10,20,2,3,TRUE,");
  const std::string printed = Run();
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(printed.find("duplicate entry id heaps"), std::string::npos) << printed;
}

}  // namespace
}  // namespace burrow
