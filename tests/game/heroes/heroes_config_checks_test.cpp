#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/heroes/heroes_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

TEST(HeroesConfigChecksTest, TheShippedTablePasses) {
  ConfigCheckRegistry registry;
  AddHeroesConfigChecks(registry);
  const ConfigCheckResult result = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(result.problems.empty()) << Printed(result);
  EXPECT_EQ(result.tablesChecked, 1u);
}

class BrokenHeroesTableTest : public ::testing::Test {
 protected:
  std::string Check(const std::string& text) {
    std::ofstream(dir.Path() / "heroes.csv", std::ios::binary) << text;
    ConfigCheckRegistry registry;
    AddHeroesConfigChecks(registry);
    // These tables leave columns out on purpose; the reader's notes on them are its own tests'.
    ConfigCheckOptions options;
    options.hints = false;
    result = RunConfigCheck(registry, dir.Path(), options);
    return Printed(result);
  }
  std::string At(const std::string& where) const { return (dir.Path() / "heroes.csv").string() + where; }

  test::TempDir dir;
  ConfigCheckResult result;
};

TEST_F(BrokenHeroesTableTest, AMissingActorFailsTheTableNamingTheRow) {
  const std::string printed = Check("Id,Type,MaxHealthStat\nRider,Hero,HeroMaxHealth\nworm,Worm,");
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(printed.find(At(": error: GameConfig heroes table heroes.csv has no row \"Worm\"")),
            std::string::npos)
      << printed;
}

TEST_F(BrokenHeroesTableTest, EachEmptyStatAnActorReadsIsOneWarningAtItsCell) {
  const std::string printed = Check(
      "Id,Type,MaxHealthStat,MoveSpeedStat,SpecialDamageStat,MagnetRadiusStat\n"
      "Rider,Hero,HeroMaxHealth,HeroMoveSpeed,,\n"
      "Worm,Worm,,WormMoveSpeed,WormSpecialDamage,\n"
      "Spare,Other,,,,");
  EXPECT_TRUE(result.Ok()) << printed;
  // The hero reads the magnet radius but not the special damage; the worm reads neither maximum
  // health nor the magnet radius; rows the game does not read are not checked. Columns the file
  // lacks are reported at the row.
  EXPECT_NE(printed.find(At(":2:6: warning: row \"Rider\": column MagnetRadiusStat is empty")),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find(At(":2: warning: row \"Rider\": column CargoCapacityStat is empty")),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("column SpecialDamageStat"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("row \"Worm\": column MaxHealthStat"), std::string::npos) << printed;
  EXPECT_NE(printed.find(At(":3: warning: row \"Worm\": column SpecialSpeedStat is empty")),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("Spare"), std::string::npos) << printed;
  // Rider: 7 of the 9 stats it reads are empty (6 columns missing, one cell); Worm: 3 of 5 missing.
  EXPECT_EQ(result.problems.size(), 10u) << printed;
}

TEST_F(BrokenHeroesTableTest, AnUnreadableTableIsReportedOnceByTheReader) {
  const std::string printed = Check("Id,Type,MaxHealthStat\nRider,Hero\nWorm,Worm,WormMaxHealth");
  EXPECT_FALSE(result.Ok()) << printed;
  EXPECT_EQ(printed.find("has no row"), std::string::npos) << printed;
}

}  // namespace
}  // namespace burrow
