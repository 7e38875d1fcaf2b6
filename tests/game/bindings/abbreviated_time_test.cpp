/*
 * Checks how a number of seconds becomes the short text of a timer, such as "5m 30s". The table
 * goes through the text binding's static function, two tests call the formatter directly for its
 * extra flag and for float input, and the last drives a live binding from an observable value to a
 * label. Times of zero or less, and floats that are no finite number, read "0s" throughout. In the
 * live test the binding has to be enabled before the label is first read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/text_label.hpp"
#include "game/bindings/abbreviated_time_formatter.hpp"
#include "game/bindings/truncated_time_tmp_text_binding.hpp"
#include "game/mvvm/observable_value.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

struct TimeCase {
  std::string what;
  int64_t seconds;
  // True keeps the largest units and drops the rest; false writes every unit from the largest one
  // down to seconds.
  bool shorten;
  // Zero leaves the units bare; another value becomes the size in the tags, which surround the
  // unit and not its number.
  int unitSize;
  std::string expected;
};

class AbbreviatedTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(AbbreviatedTimeTest, WritesTheTimeAsATimerReads) {
  const TimeCase& c = GetParam();
  EXPECT_EQ(
      TruncatedTimeTmpTextBinding::FormatAbbreviatedTimeSpanFromSeconds(c.seconds, c.shorten, c.unitSize),
      c.expected);
}

// For example 7500 = 2 * 3600 + 5 * 60 gives "2h 5m". A second unit of zero is left out when the
// time is an exact number of hours, so 7200 is "2h", but 7205 still has seconds left and reads "2h
// 0m". Nine days are written "9d 0h", while twelve days become "12 Days" and lose their three
// hours.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbbreviatedTimeTest,
    ::testing::Values(
        // The timer's own examples: shortened, bare units.
        TimeCase{"45 seconds", 45, true, 0, "45s"},
        TimeCase{"five and a half minutes", 330, true, 0, "5m 30s"},
        TimeCase{"five minutes", 300, true, 0, "5m"}, TimeCase{"two hours five", 7500, true, 0, "2h 5m"},
        TimeCase{"two hours", 7200, true, 0, "2h"},
        TimeCase{"two hours and seconds only", 2 * kHour + 5, true, 0, "2h 0m"},
        TimeCase{"three days four hours", 3 * kDay + 4 * kHour + 5 * kMinute, true, 0, "3d 4h"},
        TimeCase{"twelve days", 12 * kDay + 3 * kHour, true, 0, "12 Days"},
        TimeCase{"nine days are still counted", 9 * kDay, true, 0, "9d 0h"},
        TimeCase{"one minute", 60, true, 0, "1m"}, TimeCase{"nothing left", 0, true, 0, "0s"},
        TimeCase{"negative reads nothing left", -30, true, 0, "0s"},
        // Not shortened: every unit from the largest down.
        TimeCase{"every unit of a day", kDay + kHour + kMinute + 1, false, 0, "1d 1h 1m 1s"},
        TimeCase{"an hour in full", kHour, false, 0, "1h 0m 0s"},
        TimeCase{"a minute in full", 60, false, 0, "1m 0s"},
        TimeCase{"twelve days in full", 12 * kDay, false, 0, "12d 0h 0m 0s"},
        TimeCase{"seconds in full", 59, false, 0, "59s"},
        // Unit sizes wrap each unit in size tags.
        TimeCase{"sized minutes and seconds", 330, true, 24, "5<size=24>m</size> 30<size=24>s</size>"},
        TimeCase{"sized days word", 12 * kDay, true, 24, "12 <size=24>Days</size>"},
        TimeCase{"sized full day", kDay, false, 8,
                 "1<size=8>d</size> 0<size=8>h</size> 0<size=8>m</size> 0<size=8>s</size>"}),
    test::NameFromWhat{});

TEST(AbbreviatedTimeFormatterTest, KeepingMinutesAddsThemAfterDaysAndHours) {
  std::string text;
  // The last argument keeps the minutes. The same string is used for both calls, so Format has to
  // replace its text rather than add to it.
  AbbreviatedTimeFormatter::Format(text, 3 * kDay + 4 * kHour + 5 * kMinute, true, 0, true);
  EXPECT_EQ(text, "3d 4h 5m");
  // The flag has no effect once the time is written as whole days.
  AbbreviatedTimeFormatter::Format(text, 12 * kDay, true, 0, true);
  EXPECT_EQ(text, "12 Days");
}

TEST(AbbreviatedTimeFormatterTest, FloatTimesRoundDownAndNoNumbersReadZero) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(AbbreviatedTimeFormatter::WholeSeconds(59.9f), 59);
  EXPECT_EQ(AbbreviatedTimeFormatter::WholeSeconds(60.0f), 60);
  EXPECT_EQ(AbbreviatedTimeFormatter::WholeSeconds(std::nanf("")), 0);
  EXPECT_EQ(AbbreviatedTimeFormatter::WholeSeconds(inf), 0);
  EXPECT_EQ(AbbreviatedTimeFormatter::WholeSeconds(-inf), 0);
  EXPECT_EQ(AbbreviatedTimeFormatter::WholeSeconds(-5.5f), 0);
  // Far above what an int64_t holds, where a plain cast would be undefined, so the result stops at
  // the largest value.
  EXPECT_EQ(AbbreviatedTimeFormatter::WholeSeconds(1e30f), std::numeric_limits<int64_t>::max());
  std::string text;
  AbbreviatedTimeFormatter::Format(text, std::numeric_limits<int64_t>::max(), false, 99999, false);
  // The largest int64_t divided by 86400 gives 106751991167300 whole days. Finding the text at
  // position 0 means that it starts with it; the smaller units are not compared.
  EXPECT_EQ(text.rfind("106751991167300<size=99999>d</size>", 0), 0u) << text;
}

TEST(TruncatedTimeTmpTextBindingTest, ShowsTheCountdownShortenedToWholeSeconds) {
  Canvas canvas;
  TextLabel& label = canvas.Root().CreateChild("Timer").AddComponent<TextLabel>();
  // The value and the label are declared before the binding, which uses both and so must be
  // destroyed first.
  ObservableValue<float> seconds(59.9f);
  TruncatedTimeTmpTextBinding binding(seconds, label);
  binding.Enable();
  EXPECT_EQ(label.Text(), "59s");
  seconds.Setup(60.0f);
  EXPECT_EQ(label.Text(), "1m");
  // The half second is dropped, and 7500 then reads like the table's case.
  seconds.Setup(7500.5f);
  EXPECT_EQ(label.Text(), "2h 5m");
  seconds.Setup(std::nanf(""));
  EXPECT_EQ(label.Text(), "0s");
  // Counts writes to the label, because reading its text could not tell an unchanged label from
  // one written again with "0s".
  const uint32_t writes = label.TextWrites();
  seconds.Setup(-3.0f);  // another value, the same text
  EXPECT_EQ(label.TextWrites(), writes);
}

}  // namespace
}  // namespace burrow
