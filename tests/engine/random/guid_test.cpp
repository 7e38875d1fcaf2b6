/*
 * Checks ids made from a random source, the parsing of id text, and the difference between text
 * that parses and text in canonical form. Generated ids are held against a layout spelled out by
 * hand, so the class is not judged by its own checks alone. Ids drawn from a seeded generator have
 * to be repeatable.
 */
#include "engine/random/guid.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace burrow {
namespace {

// The hyphens follow from groups of 8-4-4-4-12 digits, which puts them at 8, 13, 18 and 23. The
// length is asserted first because the fixed indexes further down would otherwise run past a short
// text.
void ExpectGameForm(const std::string& text) {
  ASSERT_EQ(text.size(), 36u) << text;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ(text[i], '-') << text;
    } else {
      EXPECT_TRUE((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f')) << text;
    }
  }
  EXPECT_EQ(text[14], '4') << text;                                          // version 4
  // The variant fixes the top two bits of this digit to 10, leaving 1000 to 1011, that is 8, 9, a
  // or b.
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;  // RFC 4122 variant
}

TEST(GuidTest, NewGuidsAreVersion4InTheLowerCaseHyphenatedForm) {
  Random random(1);
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::string text = Guid::NewGuidText(random);
    ExpectGameForm(text);
    EXPECT_TRUE(Guid::IsCanonical(text));
    seen.insert(text);
  }
  // The set drops repeats, so a full 2000 means that no id came twice.
  EXPECT_EQ(seen.size(), 2000u);
  ExpectGameForm(Guid::NewGuidText());  // from the default instance
}

TEST(GuidTest, ASeedReproducesTheIds) {
  Random a(2024);
  Random b(2024);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Guid::NewGuidText(a), Guid::NewGuidText(b));
  Random c(2025);
  Random d(2024);
  // Both generators are new because a and b are already ten ids into their sequence.
  EXPECT_NE(Guid::NewGuidText(c), Guid::NewGuidText(d));
}

TEST(GuidTest, ParseRoundTripsAndRejectsOtherForms) {
  const std::string text = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const auto parsed = Guid::Parse(text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->ToString(), text);
  // Bytes are stored in the order they are written: the leading "0f" is byte 0 and the closing
  // "0e" is byte 15.
  EXPECT_EQ(parsed->Bytes()[0], 0x0f);
  EXPECT_EQ(parsed->Bytes()[15], 0x0e);
  EXPECT_EQ(parsed->Version(), 4);

  // Upper case parses to the same value but is not canonical, so canonical is the stricter test of
  // the two.
  const auto upper = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  ASSERT_TRUE(upper.has_value());
  EXPECT_EQ(*upper, *parsed);
  EXPECT_FALSE(Guid::IsCanonical("0F8FAD5B-D9CB-469F-A165-70867728950E"));

  const std::vector<std::string> bad = {
      "",
      "0f8fad5bd9cb469fa16570867728950e",        // no hyphens
      "{0f8fad5b-d9cb-469f-a165-70867728950e}",  // braces
      "0f8fad5b-d9cb-469f-a165-70867728950",     // short
      "0f8fad5b-d9cb-469f-a165-70867728950e0",   // long
      "0f8fad5b-d9cb-469f-a165-70867728950g",    // not hex
      "0f8fad5b-d9cb4-69f-a165-70867728950e",    // hyphen misplaced
      " f8fad5b-d9cb-469f-a165-70867728950e",
  };
  for (const auto& text : bad) {
    EXPECT_FALSE(Guid::IsValid(text)) << text;
    EXPECT_FALSE(Guid::IsCanonical(text)) << text;
  }
  EXPECT_TRUE(Guid().IsNil());
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace burrow
