/*
 * Checks the bounder's arithmetic alone, with a canvas but no engine and no ticks. Each case
 * describes a rectangle by its anchors, pivot, position and size; the test writes these to a fresh
 * node, lets the static Bound rewrite the transform for the given margins, and reads back the
 * resulting canvas rectangle. Anchors are fractions of the parent, and y points up.
 */
#include "game/ui/safe_area_rect_transform_bounder.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"

namespace burrow {
namespace {

struct BoundCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of letters
  // and digits.
  std::string name;
  // Where the two anchors differ on an axis, sizeDelta is added to the span between them, so {0,
  // 120} across the full width gives 540 x 120. Where they agree, it is the size itself.
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRectOffset margins;  // left, right, top, bottom
  UiRect expected;       // on a 540 x 960 canvas

  // GoogleTest finds this through argument-dependent lookup; without it a failing case would be
  // printed as raw bytes.
  friend void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }
};

// Where a rectangle ends up on the canvas is what the player sees, so the cases say that rather
// than the numbers the bounder writes.
class SafeAreaRectTransformBounderTest : public ::testing::TestWithParam<BoundCase> {
 protected:
  // Margins and expected rectangles are both in canvas units, so the screen size, twice as large,
  // does not enter the numbers.
  Canvas canvas{{1080.0f, 1920.0f}, {540.0f, 960.0f}};
};

TEST_P(SafeAreaRectTransformBounderTest, RectangleEndsUpInsideTheMargins) {
  const BoundCase& c = GetParam();
  UiNode& node = canvas.Layer(Canvas::kFrontHudLayer)->CreateChild("Panel");
  RectTransform& rect = node.Transform();
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  rect.anchoredPosition = c.anchoredPosition;
  rect.sizeDelta = c.sizeDelta;

  SafeAreaRectTransformBounder::Bound(rect, c.margins);

  // Compared edge by edge with a small float tolerance, so that a failure names the edge that is
  // off.
  const UiRect placed = node.CanvasRect();
  EXPECT_FLOAT_EQ(placed.min.x, c.expected.min.x);
  EXPECT_FLOAT_EQ(placed.min.y, c.expected.min.y);
  EXPECT_FLOAT_EQ(placed.max.x, c.expected.max.x);
  EXPECT_FLOAT_EQ(placed.max.y, c.expected.max.y);
}

// In the last case a full-width row takes side margins of 20 and 30: it becomes 540 - 50 = 490
// wide and runs from 20 to 510. Its pivot is at the left, so the pivot moves by 20; a centred
// pivot would move by (20 - 30) / 2 = -5 to give the same edges.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaRectTransformBounderTest,
    ::testing::Values(
        BoundCase{"NoMarginsLeaveItWhereItIs",
                  {0.5f, 1.0f},
                  {0.5f, 1.0f},
                  {0.5f, 1.0f},
                  {0, -10},
                  {300, 120},
                  {0, 0, 0, 0},
                  {{120, 830}, {420, 950}}},
        // 40 units narrower and, with pivot x 0.5, centred between the margins.
        BoundCase{"FullWidthBarLosesBothSidesAndStaysCentred",
                  {0, 0},
                  {1, 0},
                  {0.5f, 0},
                  {0, 0},
                  {0, 100},
                  {20, 20, 0, 0},
                  {{20, 0}, {520, 100}}},
        BoundCase{"HeaderPinnedToTheTopMovesDown",
                  {0.5f, 1},
                  {0.5f, 1},
                  {0.5f, 1},
                  {0, 0},
                  {300, 120},
                  {0, 0, 66, 0},
                  {{120, 774}, {420, 894}}},
        BoundCase{"HeaderAcrossTheTopShrinksAndMovesDown",
                  {0, 1},
                  {1, 1},
                  {0.5f, 1},
                  {0, 0},
                  {0, 120},
                  {20, 30, 66, 0},
                  {{20, 774}, {510, 894}}},
        BoundCase{"FullScreenWindowShrinksOnEverySide",
                  {0, 0},
                  {1, 1},
                  {0.5f, 0.5f},
                  {0, 0},
                  {0, 0},
                  {20, 30, 66, 10},
                  {{20, 10}, {510, 894}}},
        // Its anchor sits on the left and bottom edges: the right and top margins do not concern it.
        BoundCase{"CornerButtonMovesOffItsOwnEdgesOnly",
                  {0, 0},
                  {0, 0},
                  {0, 0},
                  {10, 10},
                  {100, 100},
                  {20, 30, 66, 10},
                  {{30, 20}, {130, 120}}},
        BoundCase{"RightPinnedButtonMovesLeft",
                  {1, 0},
                  {1, 0},
                  {1, 0},
                  {0, 0},
                  {100, 100},
                  {20, 30, 0, 0},
                  {{410, 0}, {510, 100}}},
        BoundCase{"StretchedWithPivotAtTheLeftKeepsBothEdgesIn",
                  {0, 0.5f},
                  {1, 0.5f},
                  {0, 0.5f},
                  {0, 0},
                  {0, 50},
                  {20, 30, 0, 0},
                  {{20, 455}, {510, 505}}}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

}  // namespace
}  // namespace burrow
