/*
 * Checks how cell text becomes enum values and JSON objects. Enum text may be a member's name in
 * any case or its decimal value; other text gives an empty optional or, from ParseEnum, an error.
 * A JSON cell is followed from a CSV table through the deserializer, which leaves the CSV quoting
 * in place, to JsonCell, which removes it and parses the object.
 */
#include <gtest/gtest.h>

#include "engine/assets/text_assets.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/config/enum_utils.hpp"
#include "game/config/json_cell.hpp"
#include "test_rows.hpp"

namespace burrow {
namespace {

using test::TestDropType;

TEST(EnumUtilsTest, ParsesNamesIgnoringCaseAndDecimalValues) {
  struct Case {
    const char* text;
    std::optional<TestDropType> expected;
  };
  // Resource is 0, Item 1 and Chest 5, so 2 is a number without a member and gives nothing.
  const Case cases[] = {
      {"Item", TestDropType::Item},
      {"item", TestDropType::Item},
      {"CHEST", TestDropType::Chest},
      {" Resource ", TestDropType::Resource},
      {"5", TestDropType::Chest},
      {"+1", TestDropType::Item},
      {"0", TestDropType::Resource},
      {"2", std::nullopt},
      {"-1", std::nullopt},
      {"Items", std::nullopt},
      {"", std::nullopt},
      {"1.0", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnumUtils::TryParseEnum<TestDropType>(c.text), c.expected) << c.text;
  }
  EXPECT_EQ(EnumUtils::ParseEnum<TestDropType>("chest"), TestDropType::Chest);
  try {
    EnumUtils::ParseEnum<TestDropType>("Gem");
    FAIL() << "expected an error";
  } catch (const ConfigError& error) {
    EXPECT_STREQ(error.what(), "Requested value 'Gem' is not a member of TestDropType");
  }
  EXPECT_EQ(EnumUtils::ToName(TestDropType::Chest), "Chest");
}

TEST(JsonCellTest, UndoesCsvQuotingOfAJsonCellReadFromATable) {
  TextAssets::Register("config/items.csv",
                       "id,name\nsword,\"{\"\"damage\"\":2.5,\"\"tags\"\":\"\"a,b\"\"}\"");
  const auto rows = CsvSerializer::Deserialize<test::TestResourceRow>("config/items.csv");
  // No fixture cleans up here, so the text is removed before an assertion can end the test.
  TextAssets::Unregister("config/items.csv");
  ASSERT_TRUE(rows.has_value());
  const std::string& cell = (*rows)[0].Name();
  EXPECT_EQ(cell, R"("{""damage"":2.5,""tags"":""a,b""}")");
  EXPECT_EQ(JsonCell::Unquote(cell), R"({"damage":2.5,"tags":"a,b"})");
  const auto object = JsonCell::ParseObject(cell);
  ASSERT_TRUE(object.has_value());
  EXPECT_EQ((*object)["damage"], 2.5);
  EXPECT_EQ((*object)["tags"], "a,b");
  // Four quotes in a row are two escaped ones, which form an empty JSON string.
  EXPECT_EQ(JsonCell::Unquote(R"("{""a"":""""}")"), R"({"a":""})");
}

TEST(JsonCellTest, CellsThatHoldNoObjectGiveNothing) {
  // The array and 42 are valid JSON but not objects, so they are refused like broken text.
  for (const char* cell : {"", "\"\"", "[1,2]", "\"{\"\"a\"\":}\"", "not json", "\"{\"\"a\"\":1\"", "42"}) {
    EXPECT_FALSE(JsonCell::ParseObject(cell).has_value()) << cell;
  }
  EXPECT_TRUE(JsonCell::ParseObject("{}").has_value());
}

}  // namespace
}  // namespace burrow
