#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

using test::CentredChild;
using test::ExpectRectNear;
using test::kScreen;

class LayoutGroupTest : public ::testing::Test {
 protected:
  Canvas canvas{kScreen, kScreen};
  UiNode& layer = *canvas.Layer(Canvas::kFrontHudLayer);
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingAndSpacing) {
  // Group rectangle: (350, 800)-(650, 1200).
  UiNode& column = CentredChild(layer, "column", {0, 0}, {300, 400});
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  group.SetPadding({10, 20, 30, 40});
  group.SetSpacing(5.0f);
  UiNode& a = CentredChild(column, "a", {77, 77}, {100, 50});
  UiNode& b = CentredChild(column, "b", {0, 0}, {80, 60});
  UiNode& c = CentredChild(column, "c", {0, 0}, {120, 40});

  canvas.UpdateLayout();
  ExpectRectNear(a.CanvasRect(), {{360, 1120}, {460, 1170}});
  ExpectRectNear(b.CanvasRect(), {{360, 1055}, {440, 1115}});
  ExpectRectNear(c.CanvasRect(), {{360, 1010}, {480, 1050}});
  // Placed children are anchored at the group's upper-left corner.
  EXPECT_EQ(a.Transform().anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(a.Transform().anchorMax, glm::vec2(0, 1));

  // Centred: the run of 230 units sits in the middle of the padded 400, each child centred across.
  group.SetChildAlignment(UiAlignment::MiddleCenter);
  canvas.UpdateLayout();
  ExpectRectNear(a.CanvasRect(), {{445, 1035}, {545, 1085}});
  ExpectRectNear(b.CanvasRect(), {{455, 970}, {535, 1030}});
  ExpectRectNear(c.CanvasRect(), {{435, 925}, {555, 965}});

  // Bottom-right, laid out last to first.
  group.SetChildAlignment(UiAlignment::LowerRight);
  group.SetReverseArrangement(true);
  canvas.UpdateLayout();
  ExpectRectNear(a.CanvasRect(), {{530, 840}, {630, 890}});
  ExpectRectNear(c.CanvasRect(), {{510, 960}, {630, 1000}});
}

TEST_F(LayoutGroupTest, HorizontalSkipsHiddenAndIgnoredChildren) {
  UiNode& row = CentredChild(layer, "row", {0, 0}, {400, 100});  // (300, 950)-(700, 1050)
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(10.0f);
  group.SetChildAlignment(UiAlignment::MiddleLeft);
  UiNode& first = CentredChild(row, "first", {0, 0}, {50, 40});
  UiNode& hidden = CentredChild(row, "hidden", {5, 5}, {70, 70});
  hidden.SetActive(false);
  UiNode& badge = CentredChild(row, "badge", {180, 40}, {20, 20});
  badge.AddComponent<LayoutElement>().SetIgnoreLayout(true);
  UiNode& second = CentredChild(row, "second", {0, 0}, {60, 100});

  canvas.UpdateLayout();
  ExpectRectNear(first.CanvasRect(), {{300, 980}, {350, 1020}});
  ExpectRectNear(second.CanvasRect(), {{360, 950}, {420, 1050}});
  EXPECT_EQ(hidden.Transform().anchoredPosition, glm::vec2(5, 5));
  EXPECT_EQ(badge.Transform().anchoredPosition, glm::vec2(180, 40));

  // Switched off (as the cargo view does during its first frame), the canvas leaves it alone.
  group.SetEnabled(false);
  second.Transform().sizeDelta.x = 90;
  first.Transform().sizeDelta.x = 80;
  canvas.UpdateLayout();
  ExpectRectNear(second.CanvasRect(), {{345, 950}, {435, 1050}});
  group.Apply();  // asked directly, it lays out
  ExpectRectNear(second.CanvasRect(), {{390, 950}, {480, 1050}});

  // Groups under hidden nodes wait until they show.
  group.SetEnabled(true);
  row.SetActive(false);
  first.Transform().sizeDelta.x = 10;
  canvas.UpdateLayout();
  ExpectRectNear(second.CanvasRect(), {{390, 950}, {480, 1050}});
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheRoom) {
  UiNode& row = CentredChild(layer, "row", {0, 0}, {400, 100});  // (300, 950)-(700, 1050)
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(10.0f);
  group.SetChildControlWidth(true);
  group.SetChildControlHeight(true);
  group.SetChildForceExpandWidth(true);
  group.SetChildForceExpandHeight(true);
  UiNode& a = CentredChild(row, "a", {0, 0}, {10, 10});
  UiNode& b = CentredChild(row, "b", {0, 0}, {10, 10});
  UiNode& c = CentredChild(row, "c", {0, 0}, {10, 10});

  canvas.UpdateLayout();
  const float third = 380.0f / 3.0f;
  ExpectRectNear(a.CanvasRect(), {{300, 950}, {300 + third, 1050}});
  ExpectRectNear(b.CanvasRect(), {{310 + third, 950}, {310 + 2 * third, 1050}});
  ExpectRectNear(c.CanvasRect(), {{320 + 2 * third, 950}, {700, 1050}});

  // A preferred width is honoured first; the rest is shared out evenly.
  auto& element = a.AddComponent<LayoutElement>();
  element.SetPreferredWidth(100.0f);
  element.SetPreferredHeight(30.0f);
  group.SetChildForceExpandHeight(false);
  group.SetChildAlignment(UiAlignment::LowerLeft);
  canvas.UpdateLayout();
  const float share = 280.0f / 3.0f;
  ExpectRectNear(a.CanvasRect(), {{300, 950}, {400 + share, 980}});
  ExpectRectNear(c.CanvasRect(), {{700 - share, 950}, {700, 950}});

  // Not enough room for the preferred sizes: sizes shrink from preferred towards minimum.
  element.SetMinWidth(40.0f);
  group.SetChildForceExpandWidth(false);
  row.Transform().sizeDelta.x = 60.0f;  // (470, ...)-(530, ...): 20 of spacing, 40 for a
  canvas.UpdateLayout();
  EXPECT_NEAR(a.Size().x, 40.0f, 1e-3f);
  EXPECT_NEAR(b.Size().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace burrow
