/*
 * Checks the reading of four screen insets from text and their use in shrinking the screen's safe
 * area. Parse gives either insets or an error that names the bad value; ApplyToScreen then writes
 * the remaining rectangle to the static Screen. That state outlives a test, so the screen tests
 * reset it on both sides.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/safe_area_insets.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

// Spaces after commas, fractions and exponents are accepted: 1e2 is read as 100.
TEST(SafeAreaInsetsTest, FourPixelValuesAreRead) {
  const struct {
    const char* text;
    SafeAreaInsets insets;
  } cases[] = {
      {"0,0,0,132", {0, 0, 0, 132}},
      {"44, 34, 44.5, 0", {44, 34, 44.5f, 0}},
      {"0,0,0,0", {0, 0, 0, 0}},
      {"1e2,0,0,0", {100, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const SafeAreaInsetsParse parsed = SafeAreaInsets::Parse(c.text);
    ASSERT_TRUE(parsed.insets) << c.text << ": " << parsed.error;
    EXPECT_EQ(*parsed.insets, c.insets) << c.text;
    EXPECT_EQ(parsed.error, "");
  }
}

TEST(SafeAreaInsetsTest, BadTextSaysWhichValueIsWrong) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0,0,132", "'0,0,132' is not four insets in pixels: give left,bottom,right,top"},
      {"0,0,0,0,0", "is not four insets"},
      {"", "is not four insets"},
      {"0,0,,132", "the right inset '' is not a number of pixels"},
      {"0,-5,0,0", "the bottom inset '-5' is below 0"},
      {"0,0,0,top", "the top inset 'top' is not a number of pixels"},
      {"12px,0,0,0", "the left inset '12px' is not a number of pixels"},
      {"nan,0,0,0", "the left inset 'nan' is not a finite number of pixels"},
      {"0,inf,0,0", "the bottom inset 'inf' is not a finite number"},
      {"0,0,1e39,0", "the right inset '1e39' is not a finite number"},  // past the float range
  };
  for (const auto& c : cases) {
    const SafeAreaInsetsParse parsed = SafeAreaInsets::Parse(c.text);
    EXPECT_FALSE(parsed.insets) << c.text;
    // A substring match lets a case quote only part of the message. Position decides the name: the
    // empty third value of "0,0,,132" is the right inset.
    EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.text << ": " << parsed.error;
  }
}

class SafeAreaInsetsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }
};

TEST_F(SafeAreaInsetsScreenTest, TheSafeAreaFollowsEveryScreenSize) {
  const SafeAreaInsets notch{10, 20, 30, 132};
  notch.ApplyToScreen();
  // The reset screen is 1080x1920, so the width left is 1080 - 10 - 30 = 1040 and the height 1920
  // - 20 - 132 = 1768.
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{10, 20, 1040, 1768}));
  Screen::SetResolution(1280, 720);
  notch.ApplyToScreen();
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{10, 20, 1240, 568}));
}

TEST_F(SafeAreaInsetsScreenTest, InsetsCoveringTheScreenLeaveItWholeWithAWarning) {
  // Starts from a smaller area, so the whole screen seen below must come from ApplyToScreen and
  // not from the reset.
  Screen::SetSafeArea({0, 0, 1080, 1800});
  LogCapture log;
  // 600 + 600 is more than the 1080 pixels of width.
  SafeAreaInsets{600, 0, 600, 0}.ApplyToScreen();
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1080, 1920}));
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "leave nothing of the 1080x1920 screen; the whole screen stays safe"));
  // 1000 + 920 uses up all 1920 rows, which counts as nothing left; 919 leaves one row, and that
  // is enough.
  EXPECT_FALSE(SafeAreaInsets({0, 1000, 0, 920}).SafeRectOn(1080, 1920)) << "no height left";
  EXPECT_TRUE(SafeAreaInsets({0, 1000, 0, 919}).SafeRectOn(1080, 1920));
}

}  // namespace
}  // namespace burrow
#endif
