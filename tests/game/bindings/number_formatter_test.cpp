/*
 * Checks how amounts become the text a player reads: shortened with a unit such as "1.5k", or in
 * full with group separators. The formatter takes its separators from one current culture shared
 * by the whole process, so both fixtures set the invariant culture again after each test. The
 * table covers units, rounding, truncation, negative amounts and values that are not finite. The
 * later tests change the culture, offer it separators it refuses, and format the largest doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/log_capture.hpp"
#include "game/bindings/number_culture.hpp"
#include "game/bindings/number_formatter.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct NumberCase {
  std::string what;
  double amount;
  // The smallest unit that may be used: with M_MILLION the amount 999999 keeps its thousands, and
  // with NONE nothing is shortened.
  NameOfNumber shortenFrom;
  // Cuts the surplus decimals off instead of rounding, so 1999 reads "1.99k" and not "2k".
  bool truncated;
  // Allows decimals in an amount that is written without a unit. Shortened amounts have them
  // either way: 1999 truncated gives "1.99k" with this false.
  bool isDouble;
  std::string expected;
};

// Every case runs in the invariant culture, whatever another test left behind.
class FormatNumberTest : public ::testing::TestWithParam<NumberCase> {
 protected:
  void SetUp() override { NumberCulture::SetCurrent(NumberCulture::Invariant()); }
  void TearDown() override { NumberCulture::SetCurrent(NumberCulture::Invariant()); }
};

TEST_P(FormatNumberTest, WritesTheAmountAsThePlayerReadsIt) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(NumberFormatter::FormatNumber(c.amount, c.shortenFrom, c.truncated, c.isDouble), c.expected);
}

// Short names that keep each case below on one line.
constexpr auto K = NameOfNumber::k_KILO;
constexpr auto NONE = NameOfNumber::NONE;
constexpr auto M = NameOfNumber::M_MILLION;

// The decimals shrink as the number before them grows: 9994 is 9.994 thousand and keeps two,
// "9.99k", while 12345 keeps one, "12.3k". Rounding can carry into the next size, so 9999 becomes
// "10k" with no empty decimals. Past the largest unit the number itself grows, so 1.5e21 is
// "1500Qi" without a separator. When decimals are allowed the full form is not grouped either, as
// 1.25e17 shows. An amount that rounds to zero loses its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(
        // The documented examples: k_KILO, not truncated, decimals allowed.
        NumberCase{"999 stays", 999, K, false, true, "999"},
        NumberCase{"1500 is 1.5k", 1500, K, false, true, "1.5k"},
        NumberCase{"9994 keeps two decimals", 9994, K, false, true, "9.99k"},
        NumberCase{"12345 keeps one decimal", 12345, K, false, true, "12.3k"},
        NumberCase{"two and a half million", 2500000, K, false, true, "2.5M"},
        NumberCase{"999.9 below the kilo", 999.9, K, false, true, "999.9"},
        NumberCase{"1234 never shortened has a group separator", 1234, NONE, false, false, "1,234"},
        // Units and their limits.
        NumberCase{"a round thousand", 1000, K, false, false, "1k"},
        NumberCase{"rounding up to the next ten", 9999, K, false, true, "10k"},
        NumberCase{"shortening from a million leaves thousands", 999999, M, false, false, "999,999"},
        NumberCase{"ten to the eighteen is a quintillion", 1e18, K, false, false, "1Qi"},
        NumberCase{"beyond the largest unit", 1.5e21, K, false, false, "1500Qi"},
        NumberCase{"quadrillions", 2.25e15, K, false, false, "2.25Qa"},
        NumberCase{"billions and trillions", 7.5e12, K, false, false, "7.5T"},
        // Truncation never goes up.
        NumberCase{"1999 rounds to 2k", 1999, K, false, false, "2k"},
        NumberCase{"1999 truncated", 1999, K, true, false, "1.99k"},
        NumberCase{"19999 truncated to one decimal", 19999, K, true, false, "19.9k"},
        NumberCase{"999999 truncated", 999999, K, true, false, "999.9k"},
        NumberCase{"truncated below the unit", 5.678, K, true, true, "5.67"},
        // Integers.
        NumberCase{"a large integer grouped", 1234567, NONE, false, false, "1,234,567"},
        NumberCase{"half rounds away from zero", 2.5, NONE, false, false, "3"},
        NumberCase{"negative amounts are not shortened", -1500, K, false, false, "-1,500"},
        NumberCase{"a small negative is no minus zero", -0.4, NONE, false, false, "0"},
        NumberCase{"beyond every integer type", 1e20, NONE, false, false, "100,000,000,000,000,000,000"},
        NumberCase{"decimals of a negative", -0.001, NONE, false, true, "0"},
        NumberCase{"negatives keep two decimals", -12.25, NONE, false, true, "-12.25"},
        NumberCase{"decimals beyond exact integers", 1.25e17, NONE, false, true, "125000000000000000"},
        // Numbers that are no numbers.
        NumberCase{"NaN", kNaN, K, false, true, "0"},
        NumberCase{"NaN as an integer", kNaN, NONE, false, false, "0"},
        NumberCase{"infinity", kInf, K, true, true, "\u221e"},
        NumberCase{"minus infinity", -kInf, NONE, false, false, "-\u221e"}),
    test::NameFromWhat{});

class NumberCultureTest : public ::testing::Test {
 protected:
  // These tests choose their own culture, so there is no SetUp, but what they leave behind would
  // change the output of later tests.
  void TearDown() override { NumberCulture::SetCurrent(NumberCulture::Invariant()); }
};

TEST_F(NumberCultureTest, TheCurrentCultureGivesBothSeparators) {
  // The group separator comes first and the decimal separator second, the reverse of the invariant
  // culture's pair.
  NumberCulture::SetCurrent(NumberCulture(".", ","));
  EXPECT_EQ(NumberFormatter::FormatNumber(1234567, NameOfNumber::NONE, false, false), "1.234.567");
  EXPECT_EQ(NumberFormatter::FormatNumber(1500, NameOfNumber::k_KILO, false, true), "1,5k");
  NumberCulture::SetCurrent(NumberCulture("\u202f", ","));  // a narrow no-break space: three bytes
  // A separator may be longer than one byte, so code that places separators must count with their
  // length and not assume one character.
  EXPECT_EQ(NumberFormatter::FormatNumber(1234567, NameOfNumber::NONE, false, false), "1\u202f234\u202f567");
  // An empty group separator is allowed and means no grouping.
  NumberCulture::SetCurrent(NumberCulture("", "."));
  EXPECT_EQ(NumberFormatter::FormatNumber(1234567, NameOfNumber::NONE, false, false), "1234567");
}

TEST_F(NumberCultureTest, SeparatorsThatDoNotFitAreRefusedWithAWarning) {
  LogCapture log;
  // Each separator is judged by itself and falls back to the invariant one with its own warning:
  // the first is too long, and the second is empty, which is accepted for groups but not for
  // decimals. The log has to exist before this line to catch both.
  const NumberCulture culture("--too long--", "");
  EXPECT_EQ(culture.GroupSeparator(), ",");
  EXPECT_EQ(culture.DecimalSeparator(), ".");
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "--too long--"));
}

TEST_F(NumberCultureTest, TheLargestAmountsAreWrittenInFull) {
  const std::string grouped = NumberFormatter::FormatNumber(1.7e308, NameOfNumber::NONE, false, false);
  // 309 digits make 103 groups of three, so 102 separators stand between them and the text has 411
  // characters.
  EXPECT_EQ(grouped.size(), 309u + 102u) << "309 digits and a separator before every group but the first";
  EXPECT_EQ(grouped.substr(0, 8), "169,999,") << "the exact value of the double, not a rounded one";
  const std::string decimals = NumberFormatter::FormatNumber(-1e300, NameOfNumber::NONE, false, true);
  // With decimals allowed there is no grouping, so this is a minus sign and the 301 digits of
  // 1e300.
  EXPECT_EQ(decimals.size(), 302u);
  EXPECT_EQ(decimals.substr(0, 3), "-10");
}

TEST_F(NumberCultureTest, FormattingIntoABufferReplacesItsText) {
  // Longer than the result, so any part of the old text left behind would show.
  std::string text = "something long enough to be on the heap already, for sure";
  NumberFormatter::FormatNumber(text, 12345, NameOfNumber::k_KILO, false, true);
  EXPECT_EQ(text, "12.3k");
}

}  // namespace
}  // namespace burrow
