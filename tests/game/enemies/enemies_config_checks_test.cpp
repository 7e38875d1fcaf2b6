/*
 * Runs the loot and enemies table checks on small CSV files in a temporary folder and compares the
 * problems found with the expected text, down to file, line and column. The fixture writes good
 * item and drop tables; a test adds enemies.csv, may replace or remove another table, and then
 * calls Run, which fills the shared result and returns it as text. The bad-row cases change one
 * cell of a row known to pass, so a single fault must give a single problem. One test leaves the
 * fixture aside and checks the shipped tables instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/enemies/enemies_config_checks.hpp"
#include "game/loot/loot_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

// The transparent std::less<> lets IsPrefab look up a string_view without building a std::string.
// The misspelt addresses in the bad-row cases must stay out of this set.
const std::set<std::string, std::less<>> kPrefabs = {"Enemies/Scrapper", "Enemies/Spitter", "Mortar/Shell",
                                                     "Loot/Scrap_Pile", "Loot/Item"};

bool IsPrefab(std::string_view address) {
  return kPrefabs.contains(address);
}

// Column order matters twice: WithCell pairs these names with the cells of kGoodRow by position,
// and ColumnOf counts them to get the expected column number. Both lines hold 21 entries, so a
// column added here needs a cell at the same place in the row. The closing newline lets a row be
// appended directly.
constexpr const char* kEnemiesHeader =
    "id,prefabAddress,enemyCombatType,resourcesToDrop,itemsToDrop,maxHealth,minWanderSpeed,maxWanderSpeed,"
    "minWanderRadius,wanderRadius,minChaseSpeed,maxChaseSpeed,rangedRadius,rangedThrowRadius,rangedDamage,"
    "rangedSpeed,rangedLandDelay,rangedAoeRadius,rangedPrefabAddress,fleeStartRadius,fleeEndRadius\n";
// A row that passes every check: a thrower with its shell, drops from both tables.
constexpr const char* kGoodRow =
    "spitter,Enemies/Spitter,Foot,spitter_drops,spitter_drops,80,0.6,0.9,2,4,3,3,12,11,12,2.5,1.2,1.5,"
    "Mortar/Shell,4,8";

// Small tables in a folder of their own: the drop tables and items hold one good row each.
class EnemiesConfigChecksTest : public ::testing::Test {
 protected:
  // The folder has to exist before the first Write, because std::ofstream creates files but not
  // folders. No enemies.csv is written here: each test supplies its own. The instantApply values
  // matter later, as the stack test relies on medkit being instant and crystal not.
  EnemiesConfigChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    Write("items.csv", "id,type,instantApply\ncrystal,Generic,FALSE\nmedkit,Heal,TRUE");
    Write("resource_drops.csv",
          "id,resourceType,amount,lootPrefab,minTimeToCollect,maxTimeToCollect,lootProbability,canSplit\n"
          "spitter_drops,Scrap,15,Loot/Scrap_Pile,30,40,1,TRUE");
    Write("item_drops.csv",
          "id,itemId,amount,lootPrefab,minTimeToCollect,maxTimeToCollect,lootProbability,canSplit\n"
          "spitter_drops,crystal,1,Loot/Item,-1,-1,0.3,FALSE");
  }
  // Replaces the whole file, so a test can write again over a table the constructor made. Binary
  // mode keeps each line break a single byte on every platform, and the temporary stream is closed
  // at the end of the statement, before Run reads the folder.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  // Leaves the outcome in result as well as returning it as text, so a test must call this before
  // it looks at result.
  std::string Run() {
    ConfigCheckRegistry registry;
    AddLootConfigChecks(registry, IsPrefab);
    AddEnemiesConfigChecks(registry, IsPrefab);
    // Without notes: the small tables leave out columns on purpose.
    result = RunConfigCheck(registry, dir.Path(), ConfigCheckOptions{.hints = false});
    return Printed(result);
  }

  test::TempDir dir;
  ConfigCheckResult result;
};

TEST(ShippedEnemiesConfigChecksTest, TheShippedTablesPass) {
  ConfigCheckRegistry registry;
  // Every address the shipped tables name, as the content registers them.
  const std::set<std::string, std::less<>> shipped = {
      "Enemies/Scrapper",  "Enemies/Spitter", "Enemies/Brute",   "Enemies/Crawler", "Enemies/Burrower",
      "Enemies/SandBeast", "Mortar/Shell",    "Loot/Scrap_Pile", "Loot/Goo",        "Loot/Item"};
  // Holds the set by reference, so the set must live until the checks have run.
  const auto isShipped = [&shipped](std::string_view address) { return shipped.contains(address); };
  AddLootConfigChecks(registry, isShipped);
  AddEnemiesConfigChecks(registry, isShipped);
  const ConfigCheckResult result = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(result.Ok()) << Printed(result);
  // Ok alone would let warnings through, as the instant-item test below shows, so the problem list
  // has to be empty too.
  EXPECT_TRUE(result.problems.empty()) << Printed(result);
  // The instant-apply look joins the item-drop table's entry instead of counting it twice.
  EXPECT_EQ(result.tablesChecked, 3u);
}

TEST_F(EnemiesConfigChecksTest, AGoodRowPasses) {
  Write("enemies.csv", std::string(kEnemiesHeader) + kGoodRow);
  const std::string printed = Run();
  EXPECT_TRUE(result.Ok()) << printed;
  EXPECT_TRUE(result.problems.empty()) << printed;
}

struct BadRowCase {
  std::string name;
  // The good row with one cell replaced: column name and new value.
  std::string column;
  std::string value;
  // What the printed line says, after "enemies.csv:2:<column>: error: row \"spitter\": ".
  std::string expected;

  // GoogleTest finds this through argument-dependent lookup and prints the case's name in its
  // messages instead of a dump of the struct.
  friend void PrintTo(const BadRowCase& bad, std::ostream* out) { *out << bad.name; }
};

// Splits the header and the good row and walks them in step, swapping the one cell whose name
// matches: for maxHealth and "0" the sixth cell turns from 80 into 0. A name the header lacks
// gives the good row back unchanged, and the bad-row test then fails because it finds no problem.
std::string WithCell(std::string_view column, std::string_view value) {
  const auto split = [](std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
      const size_t comma = line.find(',', start);
      // For the last cell comma is npos, and substr cuts the oversized length down to the rest of
      // the line. Two commas in a row yield an empty cell, so positions stay aligned.
      cells.emplace_back(line.substr(start, comma - start));
      if (comma == std::string_view::npos) return cells;
      start = comma + 1;
    }
  };
  std::string header(kEnemiesHeader);
  // Without this the newline would stick to the last name, and fleeEndRadius would never match.
  header.pop_back();
  const std::string good(kGoodRow);
  const std::vector<std::string> names = split(header);
  std::vector<std::string> cells = split(good);
  std::string row;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) row += ',';
    row += names[i] == column ? std::string(value) : cells[i];
  }
  return row;
}

// Gives the column counted from 1, as the printed problems do: maxHealth is 6. The newline counts
// as a separator, so the last name, fleeEndRadius, is found as 21. An unknown name runs on to the
// empty piece after the newline and returns 0.
int ColumnOf(std::string_view column) {
  std::string_view header(kEnemiesHeader);
  int index = 1;
  for (size_t start = 0;; ++index) {
    const size_t comma = header.find_first_of(",\n", start);
    if (header.substr(start, comma - start) == column) return index;
    if (comma == std::string_view::npos) return 0;
    start = comma + 1;
  }
}

// The base fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class EnemyBadRowTest : public EnemiesConfigChecksTest, public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(EnemyBadRowTest, IsOneErrorAtItsCell) {
  const BadRowCase& bad = GetParam();
  Write("enemies.csv", std::string(kEnemiesHeader) + WithCell(bad.column, bad.value));
  const std::string printed = Run();
  EXPECT_FALSE(result.Ok()) << printed;
  ASSERT_EQ(result.problems.size(), 1u) << printed;
  const std::string line =
      "enemies.csv:2:" + std::to_string(ColumnOf(bad.column)) + ": error: row \"spitter\": " + bad.expected;
  EXPECT_NE(printed.find(line), std::string::npos) << "expected: " << line << "\n" << printed;
}

// Each value clashes with a neighbouring cell of the good row or breaks a rule by itself:
// minWanderSpeed 1.5 exceeds the row's 0.9, and fleeEndRadius 3 falls short of its 4. The names go
// to GoogleTest as they are, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    EachFault, EnemyBadRowTest,
    ::testing::Values(
        BadRowCase{"UnknownCombatType", "enemyCombatType", "Flying",
                   "enemyCombatType \"Flying\" is neither Foot nor Horde"},
        BadRowCase{"UnregisteredPrefab", "prefabAddress", "Enemies/Spiter",
                   "prefabAddress \"Enemies/Spiter\" is no prefab the game has"},
        BadRowCase{"UnregisteredShell", "rangedPrefabAddress", "Mortar/Shel",
                   "rangedPrefabAddress \"Mortar/Shel\" is no prefab the game has"},
        BadRowCase{"ThrowerWithoutShell", "rangedPrefabAddress", "",
                   "rangedPrefabAddress is empty, but the row throws shells"},
        BadRowCase{"UnknownResourceGroup", "resourcesToDrop", "spiter_drops",
                   "resourcesToDrop \"spiter_drops\" is no drop group of config/resource_drops.csv"},
        BadRowCase{"UnknownItemGroup", "itemsToDrop", "brute_drops",
                   "itemsToDrop \"brute_drops\" is no drop group of config/item_drops.csv"},
        BadRowCase{"ZeroHealth", "maxHealth", "0", "maxHealth is 0; an enemy needs more than 0"},
        BadRowCase{"NegativeHealth", "maxHealth", "-5", "maxHealth is -5"},
        BadRowCase{"WanderSpeedsSwapped", "minWanderSpeed", "1.5",
                   "minWanderSpeed 1.5 is above maxWanderSpeed 0.9"},
        BadRowCase{"WanderRadiusBelowItsMin", "minWanderRadius", "5",
                   "minWanderRadius 5 is above wanderRadius 4"},
        BadRowCase{"ChaseSpeedsSwapped", "minChaseSpeed", "4", "minChaseSpeed 4 is above maxChaseSpeed 3"},
        BadRowCase{"FleeEndInsideStart", "fleeEndRadius", "3", "fleeEndRadius 3 is below fleeStartRadius 4"}),
    [](const ::testing::TestParamInfo<BadRowCase>& info) { return info.param.name; });

TEST_F(EnemiesConfigChecksTest, EqualBoundsAndEmptyGroupsAndANonThrowerWithoutShellPass) {
  // A row that throws nothing needs no shell; a pair may be one number; no drops is a choice.
  Write("enemies.csv",
        std::string(kEnemiesHeader) + "scrapper,Enemies/Scrapper,Horde,,,60,1,1,5,5,3,3,0,0,0,0,0,0,,0,0");
  const std::string printed = Run();
  EXPECT_TRUE(result.problems.empty()) << printed;
}

TEST_F(EnemiesConfigChecksTest, ADropTableThatCannotBeReadIsNotBlamedOnEveryEnemy) {
  std::filesystem::remove(dir.Path() / "config" / "resource_drops.csv");
  Write("enemies.csv", std::string(kEnemiesHeader) + kGoodRow);
  const std::string printed = Run();
  // The good row names spitter_drops, so comparing it with an empty list of groups would report
  // it. Only silence about enemies.csv is demanded; the text is printed on failure to show what
  // else was reported.
  EXPECT_EQ(printed.find("enemies.csv"), std::string::npos) << printed;
}

TEST_F(EnemiesConfigChecksTest, AStackOfAnInstantItemAboveOneIsAWarningOnTheDropTable) {
  Write("enemies.csv", std::string(kEnemiesHeader) + kGoodRow);
  Write("item_drops.csv",
        "id,itemId,amount,lootPrefab,minTimeToCollect,maxTimeToCollect,lootProbability,canSplit\n"
        "spitter_drops,crystal,3,Loot/Item,-1,-1,0.3,FALSE\n"
        "spitter_drops,medkit,1,Loot/Item,-1,-1,0.3,FALSE\n"
        "spitter_drops,medkit,3,Loot/Item,-1,-1,0.3,FALSE");
  const std::string printed = Run();
  EXPECT_TRUE(result.Ok()) << printed;
  ASSERT_EQ(result.problems.size(), 1u) << printed;
  EXPECT_NE(printed.find("item_drops.csv:4:3: warning: drop group \"spitter_drops\": amount 3 of \"medkit\", "
                         "which applies at pick-up"),
            std::string::npos)
      << printed;
}

TEST_F(EnemiesConfigChecksTest, ADuplicateEnemyIdFailsTheTableAndRowsAreStillChecked) {
  Write("enemies.csv", std::string(kEnemiesHeader) + kGoodRow + "\n" + WithCell("maxHealth", "0"));
  const std::string printed = Run();
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(printed.find("enemies.csv:3: error: ConfigTable of EnemyConfigEntry, duplicate entry id spitter"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("enemies.csv:3:6: error: row \"spitter\": maxHealth is 0"), std::string::npos)
      << printed;
}

}  // namespace
}  // namespace burrow
