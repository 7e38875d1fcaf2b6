/*
 * Checks the arithmetic that turns a phone's safe area into canvas margins, as a table of named
 * screens with no engine or canvas involved. Each edge is the gap in pixels between the safe area
 * and the screen, divided by the scale factor and rounded up to a whole unit. Edges not selected
 * in the mode come out as zero whatever the gap is.
 */
#include "game/ui/masked_safe_area.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace burrow {
namespace {

constexpr PaddingMode kAllEdges =
    PaddingMode::Left | PaddingMode::Right | PaddingMode::Top | PaddingMode::Bottom;

struct MarginCase {
  // Used as the test's name, so it must be unique and hold only letters, digits or underscores, as
  // GoogleTest requires.
  std::string name;
  // Left, bottom, width and height in pixels, with y measured upwards, so a notch at the top
  // shortens the height and leaves y at 0.
  ScreenRect safeArea;
  glm::vec2 screen;
  // Screen pixels per canvas unit: at 2.0 a gap of 132 pixels becomes 66 units.
  float scaleFactor;
  PaddingMode mode;
  UiRectOffset expected;  // left, right, top, bottom

  // GoogleTest finds this by argument lookup and prints the name for a failing case instead of the
  // struct's raw bytes.
  friend void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }
};

class MaskedSafeAreaTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(MaskedSafeAreaTest, MarginsInWholeCanvasUnitsOnTheChosenEdges) {
  const MarginCase& c = GetParam();
  EXPECT_EQ(MaskedSafeArea(c.safeArea, c.screen, c.scaleFactor, c.mode), c.expected);
}

// The last two cases pull the rounding in opposite directions. A gap of 80 pixels at 1280/1080 is
// 67.5 units and must become 68, while 50 pixels at 750/1080 is 72 units that float division
// leaves a hair above. A bare ceiling would turn that into 73, so rounding up needs a small
// tolerance, yet one small enough to keep the real half unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedSafeAreaTest,
    ::testing::Values(
        MarginCase{"NoNotchGivesNothing", {0, 0, 1080, 1920}, {1080, 1920}, 2.0f, kAllEdges, {0, 0, 0, 0}},
        MarginCase{"TopNotchAtScaleTwo", {0, 0, 1080, 1788}, {1080, 1920}, 2.0f, kAllEdges, {0, 0, 66, 0}},
        MarginCase{"TopClearedGivesNoTopMargin",
                   {0, 0, 1080, 1788},
                   {1080, 1920},
                   2.0f,
                   PaddingMode::Left | PaddingMode::Right | PaddingMode::Bottom,
                   {0, 0, 0, 0}},
        MarginCase{"NoneSelectedGivesNothing",
                   {40, 30, 1000, 1850},
                   {1080, 1920},
                   1.0f,
                   PaddingMode::None,
                   {0, 0, 0, 0}},
        // left 40, bottom 30, right 1080 - 1040 = 40, top 1920 - 1880 = 40.
        MarginCase{"EveryEdgeMeasuredFromItsSide",
                   {40, 30, 1000, 1850},
                   {1080, 1920},
                   1.0f,
                   kAllEdges,
                   {40, 40, 40, 30}},
        MarginCase{"OnlyTheChosenEdges",
                   {40, 30, 1000, 1850},
                   {1080, 1920},
                   1.0f,
                   PaddingMode::Right | PaddingMode::Bottom,
                   {0, 40, 0, 30}},
        // 133 / 2 = 66.5 rounds up: the UI keeps clear of the last half unit too.
        MarginCase{
            "PartUnitsRoundUp", {0, 0, 1080, 1787}, {1080, 1920}, 2.0f, PaddingMode::Top, {0, 0, 67, 0}},
        // 80 px at 1280/1080 px per unit is 67.5 units.
        MarginCase{"LandscapeWindowScale",
                   {80, 0, 1120, 720},
                   {1280, 720},
                   1280.0f / 1080.0f,
                   PaddingMode::Left | PaddingMode::Right,
                   {68, 68, 0, 0}},
        // 50 px on a 750 px wide phone is exactly 72 units; the float scale divides to 72.0000027.
        MarginCase{"WholeUnitsStayWhole",
                   {0, 0, 750, 1284},
                   {750, 1334},
                   750.0f / 1080.0f,
                   PaddingMode::Top,
                   {0, 0, 72, 0}}),
    [](const ::testing::TestParamInfo<MarginCase>& info) { return info.param.name; });

}  // namespace
}  // namespace burrow
