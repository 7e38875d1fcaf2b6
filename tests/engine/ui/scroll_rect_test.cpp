#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

using test::CentredChild;
using test::kScreen;

// A 200 x 300 viewport at the centre, (400, 850)-(600, 1150), with a 900-tall list pinned to its top.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    viewport.AddComponent<RectMask2D>();
    viewport.AddComponent<Image>();
    RectTransform& t = content.Transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {0, 900};
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
  }

  Canvas canvas{kScreen, kScreen};
  UiNode& viewport = CentredChild(*canvas.Layer(Canvas::kWindowsLayer), "viewport", {0, 0}, {200, 300});
  UiNode& content = viewport.CreateChild("content");
  ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
};

TEST_F(ScrollRectTest, NormalisedPositionTracksTheContent) {
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);  // showing the top
  scroll.SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 600.0f);
  EXPECT_FLOAT_EQ(content.CanvasRect().min.y, 850.0f);
  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 300.0f);
  scroll.SetVerticalNormalizedPosition(3.0f);  // clamped
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 0.0f);

  scroll.SetMovementType(ScrollMovement::Unrestricted);
  scroll.SetVerticalNormalizedPosition(-0.5f);
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 900.0f);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), -0.5f);

  // Without content there is nothing to scroll.
  content.Destroy();
  canvas.FlushDestroyed();
  EXPECT_EQ(scroll.Content(), nullptr);
  EXPECT_EQ(scroll.NormalizedPosition(), glm::vec2(0.0f));
  scroll.ScrollBy({0, 10});
}

TEST_F(ScrollRectTest, DragsAreClampedToTheContent) {
  scroll.ScrollBy({40, 100});  // horizontal scrolling is off
  EXPECT_EQ(content.Transform().anchoredPosition, glm::vec2(0, 100));
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 5.0f / 6.0f, 1e-5f);
  scroll.ScrollBy({0, 1000});  // past the bottom of the list
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 600.0f);
  scroll.ScrollBy({0, -2000});  // past the top
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 0.0f);

  // A short list does not move at all.
  content.Transform().sizeDelta.y = 100.0f;
  scroll.ScrollBy({0, 50});
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 0.0f);

  // Units are canvas units, whatever the scale in between.
  content.Transform().sizeDelta.y = 900.0f;
  viewport.Transform().localScale = {2.0f, 2.0f, 1.0f};
  scroll.ScrollBy({0, 100});
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 50.0f);
}

TEST_F(ScrollRectTest, DraggingScrollsAndCancelsTheClickUnderTheFinger) {
  UiNode& cell = CentredChild(content, "cell", {0, -100}, {200, 100});
  cell.Transform().anchorMin = cell.Transform().anchorMax = {0.5f, 1.0f};  // (400, 1000)-(600, 1100)
  int clicks = 0;
  cell.AddComponent<Button>().AddClickListener([&clicks] { ++clicks; });
  const glm::vec2 onCell{500.0f, 1050.0f};

  // A small wobble is still a tap.
  canvas.PointerDown(onCell);
  canvas.PointerMove(onCell + glm::vec2(0, 6));
  EXPECT_TRUE(canvas.PointerUp(onCell + glm::vec2(0, 6)).clicked);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(content.Transform().anchoredPosition.y, 0.0f);

  // Past the threshold the list takes the gesture and follows the finger from there.
  canvas.PointerDown(onCell);
  canvas.PointerMove(onCell + glm::vec2(0, 20));
  canvas.PointerMove(onCell + glm::vec2(0, 70));
  canvas.PointerMove(onCell + glm::vec2(0, 90));
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 70.0f);
  EXPECT_FALSE(canvas.PointerUp(onCell + glm::vec2(0, 90)).clicked);
  EXPECT_EQ(clicks, 1);

  // Dragging on the viewport's background scrolls too.
  canvas.SetDragThreshold(0.0f);
  const glm::vec2 background{500.0f, 860.0f};
  canvas.PointerDown(background);
  canvas.PointerMove(background + glm::vec2(0, 1));
  canvas.PointerMove(background + glm::vec2(0, 31));
  canvas.PointerUp(background + glm::vec2(0, 31));
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 100.0f);

  // A disabled scroll rect stays put.
  scroll.SetEnabled(false);
  canvas.PointerDown(background);
  canvas.PointerMove(background + glm::vec2(0, 50));
  canvas.PointerMove(background + glm::vec2(0, 80));
  canvas.PointerUp(background + glm::vec2(0, 80));
  EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 100.0f);
}

}  // namespace
}  // namespace burrow
