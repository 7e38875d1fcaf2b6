/*
 * Runs the gate table check on small CSV files in a temporary folder, then on the tables in the
 * assets folder. The fixture writes items, progress and gates for each test; Check registers the
 * gate check, runs it, keeps the result for counting and returns the printed text to search.
 */
#include "game/gates/gates_config_checks.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

// A gate table with the shipped rows and a row for every fault the check knows.
class GatesConfigChecksTest : public ::testing::Test {
 protected:
  GatesConfigChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    Write("items.csv", "id,type\nrusty_key,Key\nbridge_pass,Key");
    Write("progress.csv",
          "id,requiredExperience,rewardsId,doubleRewardCostsId\n0,0,,\n1,0,,\n3,200,,\n5,600,,");
    // Two rows are faulty: bridge_pas is not an item id, and the progress table ends at level 5,
    // short of 9. gate_north_L5 shows that an empty item is allowed.
    Write("gates.csv",
          "id,requiredItemId,requiredLevel,shouldRemainOpen\n"
          "gate_ridge,rusty_key,1,FALSE\n"
          "gate_north_L5,,5,FALSE\n"
          "gate_bridge,bridge_pas,3,TRUE\n"
          "gate_sky,,9,FALSE");
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // check reads it. The folder must already exist, since opening a file does not create it.
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  std::string At(const std::string& file) const { return (dir.Path() / "config" / file).string(); }
  std::string Check() {
    ConfigCheckRegistry registry;
    AddGatesConfigChecks(registry);
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }

  test::TempDir dir;
  ConfigCheckResult result;
};

TEST_F(GatesConfigChecksTest, EveryFaultIsOneLineNamingTheTableRowAndColumn) {
  const std::string out = Check();
  const std::string expected[] = {
      At("gates.csv") +
          ":4:2: error: gate \"gate_bridge\": requiredItemId \"bridge_pas\", which the items "
          "table does not have\n",
      At("gates.csv") +
          ":5:3: error: gate \"gate_sky\": requiredLevel 9, which the progress table does not "
          "have, so the gate never opens\n"};
  for (const std::string& line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << out;
  EXPECT_EQ(out.find("gate_ridge"), std::string::npos) << "a good row is fine\n" << out;
  EXPECT_EQ(out.find("gate_north_L5"), std::string::npos) << "no item is fine\n" << out;
  // Both faults are in gates.csv, and the count is of tables, not of problems.
  EXPECT_EQ(result.tablesFailed, 1u);
}

TEST_F(GatesConfigChecksTest, TheShippedTablesPass) {
  ConfigCheckRegistry registry;
  AddGatesConfigChecks(registry);
  const ConfigCheckResult shipped = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(shipped.Ok()) << Printed(shipped);
  // Checked besides Ok so that a listed problem would fail the test even if the result still
  // counted as passing.
  EXPECT_TRUE(shipped.problems.empty()) << Printed(shipped);
}

}  // namespace
}  // namespace burrow
