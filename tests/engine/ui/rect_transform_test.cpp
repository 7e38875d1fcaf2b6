/*
 * Checks the arithmetic that turns anchors, pivot, position, size and scale into rectangles on the
 * canvas, with y pointing up. The parameterised cases place one node on a 1000 x 2000 layer and
 * compare it with rectangles worked out by hand. The other tests change a transform step by step
 * through its helpers and read the rectangle again after each change, covering scale around the
 * pivot, edge offsets, insets, conversion between spaces and reparenting.
 */
#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "engine/ui/canvas.hpp"
#include "support/case_name.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

using test::ExpectRectNear;
using test::kScreen;

// The size is the anchor span times the parent's size, plus sizeDelta. The pivot lands on the
// point that lies at the pivot's fraction between the two anchors, moved by anchoredPosition.
struct PlacementCase {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect expected;  // canvas units on a 1000 x 2000 layer
};

// Lets GoogleTest name the case in its messages instead of dumping bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << c.what;
}

class RectTransformLayout : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RectTransformLayout, PlacesNodeInsideFullScreenLayer) {
  const PlacementCase& c = GetParam();
  Canvas canvas(kScreen, kScreen);
  UiNode& node = canvas.Layer(Canvas::kRearHudLayer)->CreateChild("node");
  RectTransform& t = node.Transform();
  t.anchorMin = c.anchorMin;
  t.anchorMax = c.anchorMax;
  t.pivot = c.pivot;
  t.anchoredPosition = c.anchoredPosition;
  t.sizeDelta = c.sizeDelta;
  ExpectRectNear(node.CanvasRect(), c.expected);
  EXPECT_NEAR(node.Size().x, c.expected.Width(), 1e-3f);
  EXPECT_NEAR(node.Size().y, c.expected.Height(), 1e-3f);
  // Screen and reference are equal here, so the scale is 1 and pixels match canvas units.
  ExpectRectNear(node.ScreenRect(), c.expected);
}

// For "middle quarter moved" the anchors span 250 to 750 and 500 to 1500, so the size is 500 x
// 1000. The centre pivot moves from (500, 1000) by (100, -200) to (600, 800), which gives (350,
// 300) to (850, 1300).
INSTANTIATE_TEST_SUITE_P(
    HandComputed, RectTransformLayout,
    ::testing::Values(
        PlacementCase{
            "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{450, 975}, {550, 1025}}},
        PlacementCase{
            "top left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {{20, 1870}, {220, 1970}}},
        PlacementCase{
            "bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {{890, 10}, {990, 110}}},
        PlacementCase{"pivot at own top right",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {1, 1},
                      {0, 0},
                      {100, 40},
                      {{400, 960}, {500, 1000}}},
        PlacementCase{"full stretch, inset",
                      {0, 0},
                      {1, 1},
                      {0.5f, 0.5f},
                      {0, 0},
                      {-40, -100},
                      {{20, 50}, {980, 1950}}},
        PlacementCase{"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {{0, 1850}, {1000, 2000}}},
        PlacementCase{"lower half, pivot bottom left",
                      {0, 0},
                      {1, 0.5f},
                      {0, 0},
                      {10, 20},
                      {-20, 0},
                      {{10, 20}, {990, 1020}}},
        PlacementCase{"middle quarter moved",
                      {0.25f, 0.25f},
                      {0.75f, 0.75f},
                      {0.5f, 0.5f},
                      {100, -200},
                      {0, 0},
                      {{350, 300}, {850, 1300}}},
        PlacementCase{"zero size collapses onto its anchor",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0, 0},
                      {0, 0},
                      {{500, 1000}, {500, 1000}}}),
    test::NameFromWhat());

TEST(RectTransformTest, ScaleAppliesAroundPivotToNodeAndChildren) {
  Canvas canvas(kScreen, kScreen);
  UiNode& parent = test::CentredChild(*canvas.Layer(Canvas::kRearHudLayer), "parent", {0, 0}, {400, 400});
  parent.Transform().localScale = {0.5f, 0.5f, 1.0f};
  UiNode& child = parent.CreateChild("child");
  child.Transform().anchorMin = child.Transform().anchorMax = {1, 1};
  child.Transform().pivot = {1, 1};
  child.Transform().sizeDelta = {100, 100};

  ExpectRectNear(parent.CanvasRect(), {{400, 900}, {600, 1100}});
  // The parent's upper-right corner is at (600, 1100) after scaling. The child hangs from it by
  // its own upper-right pivot, and its 100 units shrink to 50.
  ExpectRectNear(child.CanvasRect(), {{550, 1050}, {600, 1100}});
  EXPECT_EQ(child.Size(), glm::vec2(100, 100));  // its own rect is unscaled

  // Mirroring keeps the rectangle normalised.
  child.Transform().localScale = {-1.0f, 1.0f, 1.0f};
  // The flip happens around the pivot on the right edge, so the child now extends from 600 to 650,
  // with min still below max.
  ExpectRectNear(child.CanvasRect(), {{600, 1050}, {650, 1100}});
  // A squashed parent hides its subtree without breaking conversions.
  parent.Transform().localScale = {0.0f, 0.0f, 1.0f};
  ExpectRectNear(child.CanvasRect(), {{500, 1000}, {500, 1000}});
  // A zero scale has no inverse, so the conversion answers zero instead of dividing by it.
  EXPECT_EQ(child.CanvasToLocal({700, 700}), glm::vec2(0.0f));
}

TEST(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
  Canvas canvas(kScreen, kScreen);
  UiNode& bar = canvas.Layer(Canvas::kRearHudLayer)->CreateChild("fill");
  bar.Transform().Stretch();
  // An off-centre pivot makes the setters correct the position by the pivot's share. With a width
  // of 300 the pivot sits at 75, while its anchor point is at 250, so anchoredPosition.x has to
  // become -175.
  bar.Transform().pivot = {0.25f, 0.5f};

  // A fill bar at 30 %: the right edge is pulled in by 70 % of the width.
  bar.Transform().SetOffsetMax({-700.0f, 0.0f});
  ExpectRectNear(bar.CanvasRect(), {{0, 0}, {300, 2000}});
  EXPECT_EQ(bar.Transform().OffsetMax(), glm::vec2(-700, 0));
  EXPECT_EQ(bar.Transform().OffsetMin(), glm::vec2(0, 0));

  bar.Transform().SetOffsetMin({50.0f, 100.0f});
  // The left and bottom edges move in while the right edge stays at 300 and the top at 2000.
  ExpectRectNear(bar.CanvasRect(), {{50, 100}, {300, 2000}});
  EXPECT_EQ(bar.Transform().OffsetMax(), glm::vec2(-700, 0));
}

TEST(RectTransformTest, InsetFromParentEdgePinsOneAxis) {
  Canvas canvas(kScreen, kScreen);
  UiNode& node = test::CentredChild(*canvas.Layer(Canvas::kRearHudLayer), "n", {0, 0}, {100, 100});
  node.Transform().SetInsetAndSizeFromParentEdge(UiEdge::Top, 10.0f, 50.0f);
  // Measured down from the top at 2000: 10 of inset puts the upper edge at 1990, and 50 of height
  // the lower one at 1940. The x range is untouched.
  ExpectRectNear(node.CanvasRect(), {{450, 1940}, {550, 1990}});
  node.Transform().SetInsetAndSizeFromParentEdge(UiEdge::Left, 30.0f, 200.0f);
  ExpectRectNear(node.CanvasRect(), {{30, 1940}, {230, 1990}});
  // A later call on the same axis replaces the earlier one, so Right overrides Left and Bottom
  // overrides Top.
  node.Transform().SetInsetAndSizeFromParentEdge(UiEdge::Right, 0.0f, 100.0f);
  node.Transform().SetInsetAndSizeFromParentEdge(UiEdge::Bottom, 5.0f, 20.0f);
  ExpectRectNear(node.CanvasRect(), {{900, 5}, {1000, 25}});
}

TEST(RectTransformTest, AnchoredPositionForPutsPivotOnCanvasPoint) {
  Canvas canvas(kScreen, kScreen);
  UiNode& header =
      test::CentredChild(*canvas.Layer(Canvas::kFrontHudLayer), "header", {100, 300}, {400, 200});
  // Scaled by 2 around its centre at (600, 1300), the header covers (200, 1100) to (1000, 1500).
  header.Transform().localScale = {2.0f, 2.0f, 1.0f};
  UiNode& icon = header.CreateChild("icon");
  icon.Transform().anchorMin = icon.Transform().anchorMax = {0, 0};
  icon.Transform().sizeDelta = {10, 10};

  const glm::vec2 target{320.0f, 410.0f};
  // The icon's anchor is the header's lower-left corner at (200, 1100). The target is (120, -690)
  // away, which the header's scale halves to (60, -345) in its own units.
  icon.Transform().anchoredPosition = icon.AnchoredPositionFor(target);
  EXPECT_NEAR(icon.CanvasRect().Center().x, target.x, 1e-3f);
  EXPECT_NEAR(icon.CanvasRect().Center().y, target.y, 1e-3f);
  const glm::vec2 local = header.CanvasToLocal(target);
  EXPECT_NEAR(header.LocalToCanvas(local).x, target.x, 1e-3f);
  // The root has no parent to be anchored in, so the answer is zero.
  EXPECT_EQ(canvas.Root().AnchoredPositionFor(target), glm::vec2(0.0f));
}

TEST(RectTransformTest, ReparentingKeepsPlaceOnlyWhenAsked) {
  Canvas canvas(kScreen, kScreen);
  UiNode& layer = *canvas.Layer(Canvas::kRearHudLayer);
  UiNode& holder = test::CentredChild(layer, "holder", {-300, 0}, {200, 200});
  // The holder's centre is at (200, 1000), and its scale of 2 is what the reparented nodes have to
  // absorb or inherit.
  holder.Transform().localScale = {2.0f, 2.0f, 1.0f};

  UiNode& kept = test::CentredChild(layer, "kept", {100, 200}, {50, 30});
  const UiRect before = kept.CanvasRect();
  ASSERT_TRUE(kept.SetParent(holder, true));
  ExpectRectNear(kept.CanvasRect(), before);
  // The node's centre (600, 1200) is (400, 200) from the holder's, which is (200, 100) in the
  // holder's doubled units. A local scale of 0.5 cancels the doubling, so the size on the canvas
  // is kept.
  EXPECT_EQ(kept.Transform().anchoredPosition, glm::vec2(200, 100));
  EXPECT_EQ(kept.Transform().localScale.x, 0.5f);

  UiNode& moved = test::CentredChild(layer, "moved", {100, 200}, {50, 30});
  ASSERT_TRUE(moved.SetParent(holder));
  EXPECT_EQ(moved.Transform().anchoredPosition, glm::vec2(100, 200));
  // Without the flag the local numbers stay and take on the new parent's scale: the offset (100,
  // 200) becomes (200, 400) and the half size (25, 15) becomes (50, 30).
  ExpectRectNear(moved.CanvasRect(), {{200 + 200 - 50, 1000 + 400 - 30}, {200 + 200 + 50, 1000 + 400 + 30}});
  EXPECT_EQ(moved.Parent(), &holder);
  EXPECT_EQ(holder.ChildCount(), 2u);
}

TEST(RectTransformTest, CanvasScalingChangesUnitsNotLayout) {
  // A 2x screen on a 1000 x 2000 reference: the same canvas rectangles, twice the pixels.
  Canvas canvas(kScreen * 2.0f, kScreen);
  UiNode& node = test::CentredChild(*canvas.Layer(Canvas::kRearHudLayer), "n", {0, 0}, {100, 50});
  // Both ratios are 2, so the scale is 2 whichever side the canvas matches.
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
  ExpectRectNear(node.CanvasRect(), {{450, 975}, {550, 1025}});
  ExpectRectNear(node.ScreenRect(), {{900, 1950}, {1100, 2050}});
}

}  // namespace
}  // namespace burrow
