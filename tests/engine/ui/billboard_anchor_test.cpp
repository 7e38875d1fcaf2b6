#include <gtest/gtest.h>

#include "engine/ui/billboard_anchor.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

TEST(BillboardAnchorTest, ViewportPointMapsToLayerAndCanvas) {
  Canvas canvas(test::kScreen, test::kScreen);
  const UiNode& layer = *canvas.Layer(Canvas::kRearHudLayer);
  EXPECT_EQ(ViewportToLayerPosition({0.5f, 0.5f, 10.0f}, layer), glm::vec2(0.0f));
  EXPECT_EQ(ViewportToLayerPosition({0.25f, 0.75f, 3.0f}, layer), glm::vec2(-250.0f, 500.0f));
  EXPECT_EQ(ViewportToLayerPosition({1.0f, 0.0f, 3.0f}, layer), glm::vec2(500.0f, -1000.0f));
  EXPECT_EQ(ViewportToCanvasPoint({0.25f, 0.75f, 3.0f}, canvas), glm::vec2(250.0f, 1500.0f));
}

TEST(BillboardAnchorTest, HealthBarLandsOverItsTargetOnAScaledCanvas) {
  // A phone twice the reference width, taller than it: canvas 1080 x 2400 units at scale 2.
  Canvas canvas({2160.0f, 4800.0f}, {1080.0f, 1920.0f});
  UiNode& layer = *canvas.Layer(Canvas::kRearHudLayer);
  UiNode& bar = test::CentredChild(layer, "health bar", {0, 0}, {120, 20});
  bar.Transform().pivot = {0.5f, 0.0f};
  const glm::vec3 viewport{0.3f, 0.6f, 12.0f};
  bar.Transform().anchoredPosition = ViewportToLayerPosition(viewport, layer) + glm::vec2(0.0f, 40.0f);

  const glm::vec2 target = ViewportToCanvasPoint(viewport, canvas);
  EXPECT_NEAR(target.x, 324.0f, 1e-3f);
  EXPECT_NEAR(target.y, 1440.0f, 1e-3f);
  const UiRect rect = bar.CanvasRect();
  EXPECT_NEAR(rect.Center().x, target.x, 1e-3f);
  EXPECT_NEAR(rect.min.y, target.y + 40.0f, 1e-3f);
  // The same point in screen pixels is where the camera put the target.
  EXPECT_NEAR(bar.ScreenRect().Center().x, 0.3f * 2160.0f, 1e-2f);
}

}  // namespace
}  // namespace burrow
