/*
 * Runs the farms table check on small tables written to a temporary folder, then on the game's own
 * assets. The check looks up each farm's required item in the items table and reports a row whose
 * item is not there.
 */
#include "game/farms/farms_config_checks.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

class FarmsConfigChecksTest : public ::testing::Test {
 protected:
  // One farm names a known item, one leaves it blank and one names an item the items table lacks.
  FarmsConfigChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    Write("items.csv", "id,type\nfarm_permit,Key");
    Write("farms.csv",
          "id,requiredItemId,resourceType,generationRateStat,maxCapacityStat\n"
          "farm_goo,farm_permit,Goo,FarmGooRate,FarmGooCapacity\n"
          "farm_scrap,,Scrap,FarmGooRate,FarmGooCapacity\n"
          "farm_ore,ore_permit,Scrap,FarmGooRate,FarmGooCapacity");
  }
  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps line ends as written on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete before the check reads it.
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  std::string At(const std::string& file) const { return (dir.Path() / "config" / file).string(); }

  test::TempDir dir;
};

TEST_F(FarmsConfigChecksTest, ARequiredItemMustBeAnItem) {
  ConfigCheckRegistry registry;
  AddFarmsConfigChecks(registry);
  const ConfigCheckResult result = RunConfigCheck(registry, dir.Path());
  const std::string out = Printed(result);
  const std::string expected[] = {
      At("farms.csv") +
          ":3:2: error: farm \"farm_scrap\": requiredItemId \"\", which the items table does not "
          "have, so the farm never works\n",
      At("farms.csv") +
          ":4:2: error: farm \"farm_ore\": requiredItemId \"ore_permit\", which the items table "
          "does not have, so the farm never works\n"};
  for (const std::string& line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << out;
  EXPECT_EQ(out.find("farm_goo"), std::string::npos) << out;
  // Two bad rows in one table count as one failed table.
  EXPECT_EQ(result.tablesFailed, 1u);
}

TEST_F(FarmsConfigChecksTest, TheShippedTablesPass) {
  ConfigCheckRegistry registry;
  AddFarmsConfigChecks(registry);
  const ConfigCheckResult shipped = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(shipped.Ok()) << Printed(shipped);
  // Asks for more than Ok(): no problem of any kind may be listed.
  EXPECT_TRUE(shipped.problems.empty()) << Printed(shipped);
}

}  // namespace
}  // namespace burrow
