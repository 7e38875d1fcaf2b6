/*
 * Checks SaveRecordCodec, which turns save records into JSON text and back, as single records and
 * as arrays wrapped in an "items" object. The tests first fix the exact text written, then what a
 * reader tolerates and what it refuses, and last the values JSON carries badly: floats, NaN and
 * bytes that are not UTF-8. Decoding returns an optional and reports the reason for a refusal
 * through the caller's error string. The record types come from test_records.hpp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "game/saves/save_record.hpp"
#include "test_records.hpp"

namespace burrow {
namespace {

using test::InventoryEntrySaveData;
using test::QuestSaveData;
using test::SpawnerSaveData;
using test::SpawnerState;

TEST(SaveRecordCodecTest, WritesMembersInDeclarationOrderWithoutWhitespace) {
  // 0.1f must come out as 0.1. Widened to double first, it would print as 0.10000000149011612.
  const QuestSaveData quest{"q_01", 3, true, 0.1f};
  EXPECT_EQ(SaveRecordCodec::Encode(quest), R"({"id":"q_01","progress":3,"isCompleted":true,"timer":0.1})");

  SpawnerSaveData spawner;
  // Needs more than 32 bits, so a codec that narrowed integers would fail here.
  spawner.lastSpawnTime = 1700000000123;
  spawner.ratio = 0.25;
  // The enum is written as its value, 2, not as its position among the enumerators, which would be
  // 1.
  spawner.state = SpawnerState::Waiting;
  spawner.alive = {1, 2};
  spawner.drops = {{"Scrap", 5}};
  spawner.best = {"Gold", 1};
  EXPECT_EQ(
      SaveRecordCodec::Encode(spawner),
      R"({"lastSpawnTime":1700000000123,"ratio":0.25,"state":2,"alive":[1,2],"drops":[{"type":"Scrap","amount":5}],)"
      R"("best":{"type":"Gold","amount":1}})");
  EXPECT_EQ(SaveRecordCodec::EncodeArray(std::vector<InventoryEntrySaveData>{{"Scrap", 5}, {"Gold", -1}}),
            R"({"items":[{"type":"Scrap","amount":5},{"type":"Gold","amount":-1}]})");
  // An empty list keeps the "items" wrapper, so it is still a JSON object.
  EXPECT_EQ(SaveRecordCodec::EncodeArray(std::vector<InventoryEntrySaveData>{}), R"({"items":[]})");
}

TEST(SaveRecordCodecTest, ReadsPresentMembersKeepsDefaultsAndIgnoresUnknownOnes) {
  std::string error;
  // The members stand in another order than the declaration, and "timer" is absent and keeps 0.0f.
  // The number 4.0 has no fraction, so it is accepted for an integer member.
  const auto quest = SaveRecordCodec::Decode<QuestSaveData>(
      R"( { "isCompleted" : true, "unknown": {"deep": [1, 2]}, "id": "q_02", "progress": 4.0 } )", error);
  ASSERT_TRUE(quest.has_value()) << error;
  EXPECT_EQ(*quest, (QuestSaveData{"q_02", 4, true, 0.0f}));

  // Defaults apply at each depth: an empty object inside "drops" still counts as an element and
  // becomes {"", 0}.
  const auto spawner = SaveRecordCodec::Decode<SpawnerSaveData>(
      R"({"best":{"amount":7},"drops":[{"type":"Scrap"},{}],"state":2,"lastSpawnTime":-5})", error);
  ASSERT_TRUE(spawner.has_value()) << error;
  EXPECT_EQ(spawner->best, (InventoryEntrySaveData{"", 7}));
  EXPECT_EQ(spawner->drops, (std::vector<InventoryEntrySaveData>{{"Scrap", 0}, {"", 0}}));
  EXPECT_EQ(spawner->state, SpawnerState::Waiting);
  EXPECT_EQ(spawner->lastSpawnTime, -5);

  const auto items =
      SaveRecordCodec::DecodeArray<InventoryEntrySaveData>(R"({"items":[{"type":"A","amount":2}]})", error);
  ASSERT_TRUE(items.has_value()) << error;
  EXPECT_EQ(*items, (std::vector<InventoryEntrySaveData>{{"A", 2}}));
  // A missing "items" member is an empty list, not a failure, so the optional holds a value.
  const auto none = SaveRecordCodec::DecodeArray<InventoryEntrySaveData>("{}", error);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST(SaveRecordCodecTest, WrongTypesAndBrokenTextsAreUnreadable) {
  using namespace std::string_literals;
  struct Case {
    // A std::string, because some texts contain NULs. Those literals need the s suffix: converted
    // from a plain char pointer, the text would end at its first NUL and the case would test
    // something else.
    std::string text;
    const char* error;
  };
  // On the range cases: 2147483648 is one more than the largest int32_t. Texts with a valid value
  // followed by a NUL get their own message, while a NUL before or inside the value is plain
  // invalid JSON.
  const Case cases[] = {
      {"", "the text is not valid JSON"},
      {R"({"id":"q_01")", "the text is not valid JSON"},
      {R"({"id":"q_01"} trailing)", "the text is not valid JSON"},
      // A NUL once ended the text for the parser, so whatever followed it was never looked at.
      {"{\"id\":\"a\"}\0garbage"s, "the text has bytes after its JSON value"},
      {"{\"id\":\"a\"}\0"s, "the text has bytes after its JSON value"},
      {"{\"id\":\"a\"} \0\0\0"s, "the text has bytes after its JSON value"},
      {"{\"id\":\"a\0b\"}"s, "the text is not valid JSON"},
      {"\0{\"id\":\"a\"}"s, "the text is not valid JSON"},
      {R"([{"id":"q_01"}])", "the record is not a JSON object"},
      {"42", "the record is not a JSON object"},
      {R"({"id":5})", "member \"id\" is not a string"},
      {R"({"progress":"3"})", "member \"progress\" is not an integer of the member's range"},
      {R"({"progress":1.5})", "member \"progress\" is not an integer of the member's range"},
      {R"({"progress":2147483648})", "member \"progress\" is not an integer of the member's range"},
      {R"({"progress":null})", "member \"progress\" is not an integer of the member's range"},
      {R"({"isCompleted":1})", "member \"isCompleted\" is not a boolean"},
      {R"({"timer":"fast"})", "member \"timer\" is not a number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SaveRecordCodec::Decode<QuestSaveData>(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  // The array form reads through the same parser.
  std::string arrayError;
  EXPECT_FALSE(SaveRecordCodec::DecodeArray<InventoryEntrySaveData>("{\"items\":[]}\0junk"s, arrayError));
  EXPECT_EQ(arrayError, "the text has bytes after its JSON value");
  std::string error;
  // The first element is valid, so the message has to name the second by its index and member.
  EXPECT_FALSE(SaveRecordCodec::Decode<SpawnerSaveData>(R"({"drops":[{"type":"A"},{"amount":"x"}]})", error));
  EXPECT_EQ(error, "member \"drops[1].amount\" is not an integer of the member's range");
  // The string still holds the previous message; the exact comparison below shows that a failure
  // replaces it.
  EXPECT_FALSE(SaveRecordCodec::Decode<SpawnerSaveData>(R"({"best":[]})", error));
  EXPECT_EQ(error, "member \"best\" is not an object");
  EXPECT_FALSE(SaveRecordCodec::DecodeArray<InventoryEntrySaveData>(R"({"items":{"type":"A"}})", error));
  EXPECT_EQ(error, "member \"items\" is not an array");
}

TEST(SaveRecordCodecTest, FloatsRoundTripExactly) {
  // The fixed seed gives the same bit patterns in each run, so a failure can be repeated.
  std::mt19937 random(11);
  std::string error;
  for (int i = 0; i < 100000; ++i) {
    uint32_t bits = random();
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    // JSON has no number for infinity or NaN. One pattern in 256 has all exponent bits set and is
    // skipped.
    if (!std::isfinite(value)) continue;
    QuestSaveData quest;
    quest.timer = value;
    const auto back = SaveRecordCodec::Decode<QuestSaveData>(SaveRecordCodec::Encode(quest), error);
    ASSERT_TRUE(back.has_value()) << error;
    // Comparing bytes tells -0.0 from 0.0, which == would call equal.
    ASSERT_EQ(std::memcmp(&back->timer, &value, sizeof(value)), 0) << value;
  }
  QuestSaveData quest;
  // NaN is written as null and a null float reads back as NaN, unlike a null integer, which is
  // refused above.
  quest.timer = std::nanf("");
  const std::string text = SaveRecordCodec::Encode(quest);
  EXPECT_NE(text.find("\"timer\":null"), std::string::npos) << text;
  const auto back = SaveRecordCodec::Decode<QuestSaveData>(text, error);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(std::isnan(back->timer));
}

TEST(SaveRecordCodecTest, TextsThatAreNotUtf8StillSave) {
  // The byte 0xFF occurs in no valid UTF-8 text.
  const QuestSaveData quest{"bad\xFF", 0, false, 0.0f};
  const std::string text = SaveRecordCodec::Encode(quest);
  std::string error;
  const auto back = SaveRecordCodec::Decode<QuestSaveData>(text, error);
  ASSERT_TRUE(back.has_value()) << error;
  // These three bytes are U+FFFD, the replacement character: the bad byte is lost, but the rest of
  // the record survives.
  EXPECT_EQ(back->id, "bad\xEF\xBF\xBD");
}

}  // namespace
}  // namespace burrow
