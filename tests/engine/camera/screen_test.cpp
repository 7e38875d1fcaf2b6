/*
 * Checks the static Screen: its size in pixels and the safe area inside it. A new resolution
 * resets the safe area to the full screen, areas reaching outside are clipped, and unusable values
 * are refused with a warning while the old ones stay. As the state is shared by the process, the
 * fixture resets it before and after each test.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/screen.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, ResolutionSetsSizeAndResetsTheSafeArea) {
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
  Screen::SetSafeArea({0.0f, 60.0f, 1080.0f, 1728.0f});
  Screen::SetResolution(1170, 2532);
  EXPECT_EQ(Screen::width(), 1170);
  EXPECT_EQ(Screen::height(), 2532);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0.0f, 0.0f, 1170.0f, 2532.0f}));

  LogCapture log;
  // One side of 0 and one negative side: both calls are refused whole, so the valid 100 beside
  // them is not taken either.
  Screen::SetResolution(0, 100);
  Screen::SetResolution(100, -1);
  EXPECT_EQ(Screen::width(), 1170);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(ScreenTest, SafeAreaIsKeptOnTheScreen) {
  LogCapture log;
  // A notch of 132 pixels at the top and a home bar of 68 at the bottom.
  const ScreenRect notched{0.0f, 68.0f, 1080.0f, 1920.0f - 68.0f - 132.0f};
  Screen::SetSafeArea(notched);
  EXPECT_EQ(Screen::safeArea(), notched);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

  // Spans x from -10 to 1990, of which 0 to 1080 is on the screen.
  Screen::SetSafeArea({-10.0f, 0.0f, 2000.0f, 1000.0f});
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0.0f, 0.0f, 1080.0f, 1000.0f}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "clipped"));

  log.Clear();
  // Starts to the right of the screen's 1080 pixels, so clipping would leave nothing. This and the
  // NaN width are refused, and the area clipped before survives.
  Screen::SetSafeArea({2000.0f, 0.0f, 10.0f, 10.0f});
  Screen::SetSafeArea({0.0f, 0.0f, std::nanf(""), 10.0f});
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0.0f, 0.0f, 1080.0f, 1000.0f}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace burrow
