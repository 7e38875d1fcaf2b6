/*
 * Covers the three kinds of config table and the loader that builds them from CSV text. Most tests
 * parse a short body into rows with a helper and hand the rows to a table's constructor, so they
 * exercise the table alone. The last test goes through ConfigLoader instead, where failures become
 * log lines and an empty result rather than exceptions. Across the tables, lookups return
 * pointers, with null for an unknown key, and results keep the order of the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "engine/log/log_capture.hpp"
#include "game/config/config_loader.hpp"
#include "game/config/config_table.hpp"
#include "game/config/indexed_config_table.hpp"
#include "game/config/multi_config_table.hpp"
#include "test_rows.hpp"

namespace burrow {
namespace {

using test::TestResourceRow;
using test::TestUpgradeRow;

// Adds the header, so a body holds data rows only and must not end with a line feed. The text is
// registered just for the parse, which lets every call use the same address. If parsing fails,
// value() throws and the test stops there.
std::vector<TestResourceRow> Resources(const std::string& body) {
  TextAssets::Register("config/table_test.csv", "id,maxAmount\n" + body);
  auto rows = CsvSerializer::Deserialize<TestResourceRow>("config/table_test.csv");
  TextAssets::Unregister("config/table_test.csv");
  return rows.value();
}

std::vector<TestUpgradeRow> Upgrades(const std::string& body) {
  TextAssets::Register("config/table_test.csv", "id,upgrade,level\n" + body);
  auto rows = CsvSerializer::Deserialize<TestUpgradeRow>("config/table_test.csv");
  TextAssets::Unregister("config/table_test.csv");
  return rows.value();
}

std::vector<std::string> IdsOf(const std::vector<const TestResourceRow*>& entries) {
  std::vector<std::string> ids;
  for (const auto* entry : entries) ids.push_back(entry->Id());
  return ids;
}

// Of four rows two remain: an empty id and one of a single space both count as missing, each with
// its own warning. Lookup is case-sensitive, so "Gold" does not find "gold".
TEST(ConfigTableTest, LooksRowsUpByIdInLoadOrderAndSkipsRowsWithoutId) {
  LogCapture log;
  const ConfigTable<TestResourceRow> table(Resources("scrap,1\n,2\ngold,3\n ,4"));
  EXPECT_EQ(IdsOf(table.Entries()), (std::vector<std::string>{"scrap", "gold"}));
  ASSERT_NE(table.GetById("gold"), nullptr);
  EXPECT_EQ(table.GetById("gold")->MaxAmount(), 3);
  EXPECT_EQ(table.GetById("Gold"), nullptr);
  EXPECT_EQ(table.GetById("missing"), nullptr);
  EXPECT_EQ(table.GetById(""), nullptr);
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            (std::vector<std::string>(2, "ConfigTable of TestResourceRow, entry id is null")));
}

// RowIndex counts data rows from 0 without the header: a is 0, b is 1, and the second a is 2.
TEST(ConfigTableTest, DuplicateIdCannotBuildTheTable) {
  try {
    const ConfigTable<TestResourceRow> table(Resources("a,1\nb,2\na,3"));
    // Reached only when nothing was thrown. FAIL() records the failure and returns; it does not
    // throw, so the catch below cannot hide it.
    FAIL() << "expected a duplicate id error";
  } catch (const ConfigError& error) {
    EXPECT_STREQ(error.what(), "ConfigTable of TestResourceRow, duplicate entry id a");
    EXPECT_EQ(error.RowIndex(), 2u);
  }
}

// Callers keep pointers to rows, so moving a table must leave the rows where they are; copying
// them to new storage would change the address compared here.
TEST(ConfigTableTest, MovedTableStillPointsAtItsRows) {
  ConfigTable<TestResourceRow> first(Resources("a,1\nb,2"));
  const TestResourceRow* b = first.GetById("b");
  const ConfigTable<TestResourceRow> moved(std::move(first));
  EXPECT_EQ(moved.GetById("b"), b);
  EXPECT_EQ(moved.Entries()[1], b);
  EXPECT_EQ(b->MaxAmount(), 2);
}

TEST(IndexedConfigTableTest, GroupsRowsByIndexInOrderOfFirstAppearance) {
  LogCapture log;
  const IndexedConfigTable<TestUpgradeRow> table(
      Upgrades("speed_1,speed,1\nhp_1,hp,1\nspeed_2,speed,2\n,armor,1\nhp_2,hp,2"));
  EXPECT_EQ(table.IndexValues(), (std::vector<std::string>{"speed", "hp", "armor"}));
  // Five rows were given, but the one without an id is left out of the entries although its index
  // "armor" is listed.
  EXPECT_EQ(table.Entries().size(), 4u);

  const ConfigTable<TestUpgradeRow>* speed = table.GetByIndex("speed");
  ASSERT_NE(speed, nullptr);
  ASSERT_EQ(speed->Entries().size(), 2u);
  EXPECT_EQ(speed->Entries()[1]->Level(), 2);
  EXPECT_EQ(speed->GetById("speed_2"), table.GetById("speed_2"));  // the same row, not a copy
  EXPECT_EQ(speed->GetById("hp_1"), nullptr);
  // A row without id still opens its index, and is warned about by the table and its sub-table.
  ASSERT_NE(table.GetByIndex("armor"), nullptr);
  EXPECT_TRUE(table.GetByIndex("armor")->Entries().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(table.GetByIndex("missing"), nullptr);

  // Ids must be unique over the whole table: the two rows named a are refused even though they
  // belong to different indexes, x and y.
  EXPECT_THROW(IndexedConfigTable<TestUpgradeRow>(Upgrades("a,x,1\na,y,1")), ConfigError);
}

// The wolf rows are not next to each other in the file, yet they are gathered under one id as 1,
// 3, 4. Ids() names each id once, by first appearance.
TEST(MultiConfigTableTest, KeepsEveryRowOfAnIdInFileOrder) {
  const MultiConfigTable<TestResourceRow> table(Resources("wolf,1\nbear,2\nwolf,3\nwolf,4"));
  const std::vector<TestResourceRow>* wolf = table.GetById("wolf");
  ASSERT_NE(wolf, nullptr);
  ASSERT_EQ(wolf->size(), 3u);
  EXPECT_EQ((*wolf)[0].MaxAmount(), 1);
  EXPECT_EQ((*wolf)[2].MaxAmount(), 4);
  EXPECT_EQ(table.GetById("bear")->size(), 1u);
  EXPECT_EQ(table.GetById("fox"), nullptr);
  EXPECT_EQ(table.Ids(), (std::vector<std::string>{"wolf", "bear"}));
}

TEST(ConfigLoaderTest, EveryFailureIsLoggedAndGivesNoTable) {
  LogCapture log;
  struct Case {
    const char* text;  // nullptr: no resource at the address
    const char* error;
  };
  const Case cases[] = {
      {nullptr, "config/loader.csv: error: GameConfig dataset not found config/loader.csv"},
      {"id,maxAmount\na,1\n", "config/loader.csv:3: error: headers 2 != rows 1. Rows "},
      {"id,maxAmount\na,x",
       "config/loader.csv:2:2: error: Import of \"config/loader.csv\" failed on row Id \"a\" column "
       "\"_maxAmount\" due to \"Input is not a valid 32-bit integer.\""},
      {"id,maxAmount\na,1\na,2",
       "config/loader.csv:3: error: ConfigTable of TestResourceRow, duplicate entry id a"},
  };
  for (const Case& c : cases) {
    // Every case must produce exactly one error, so messages from the case before have to go
    // first.
    log.Clear();
    if (c.text != nullptr) TextAssets::Register("config/loader.csv", c.text);
    EXPECT_FALSE(ConfigLoader::LoadConfigTable<TestResourceRow>("config/loader.csv").has_value()) << c.error;
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{c.error});
    // Also leaves the address empty for the next case, and runs harmlessly in the loop even when
    // the case had no text to register.
    TextAssets::Unregister("config/loader.csv");
  }

  // One text is loaded as two kinds of table: by index x it gives both rows, by id b just one.
  TextAssets::Register("config/loader.csv", "id,upgrade,level\na,x,1\nb,x,2");
  const auto upgrades = ConfigLoader::LoadIndexedConfigTable<TestUpgradeRow>("config/loader.csv");
  ASSERT_TRUE(upgrades.has_value());
  EXPECT_EQ(upgrades->GetByIndex("x")->Entries().size(), 2u);
  const auto multi = ConfigLoader::LoadMultiConfigTable<TestUpgradeRow>("config/loader.csv");
  ASSERT_TRUE(multi.has_value());
  EXPECT_EQ(multi->GetById("b")->size(), 1u);
  TextAssets::Unregister("config/loader.csv");
}

}  // namespace
}  // namespace burrow
