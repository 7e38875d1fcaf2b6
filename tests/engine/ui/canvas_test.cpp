/*
 * Checks how a canvas turns a screen size into a scale factor and a size in canvas units, and how
 * it manages its named layers. The scaling cases fix a 1080 x 1920 reference and vary the screen
 * and the width-or-height match. The other tests feed it unusable sizes, which must leave the last
 * good values in place with a warning, and walk the layers to confirm the drawing order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/log_capture.hpp"
#include "engine/ui/canvas.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

struct ScaleCase {
  const char* what;
  glm::vec2 screen;
  float match;
  float expectedScale;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
  *out << c.what;
}

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, ScalesReferenceResolutionToScreen) {
  const ScaleCase& c = GetParam();
  Canvas canvas(c.screen, {1080.0f, 1920.0f});
  canvas.SetMatchWidthOrHeight(c.match);
  EXPECT_NEAR(canvas.ScaleFactor(), c.expectedScale, 1e-5f);
  // Canvas units are pixels divided by the scale: 1080 x 2400 at 1.25 gives 864 x 1920.
  EXPECT_NEAR(canvas.Size().x, c.screen.x / c.expectedScale, 1e-2f);
  EXPECT_NEAR(canvas.Size().y, c.screen.y / c.expectedScale, 1e-2f);
  // The root and every layer cover the whole canvas.
  EXPECT_NEAR(canvas.Layer(Canvas::kWindowsLayer)->CanvasRect().max.y, canvas.Size().y, 1e-2f);
}

// On a 1080 x 2400 screen the width ratio is 1 and the height ratio 1.25. Halfway in log space is
// their geometric mean, sqrt(1.25) = 1.118034, not the plain average of 1.125.
INSTANTIATE_TEST_SUITE_P(MatchWidthOrHeight, CanvasScaling,
                         ::testing::Values(ScaleCase{"same shape doubled, width", {2160, 3840}, 0.0f, 2.0f},
                                           ScaleCase{"same shape doubled, height", {2160, 3840}, 1.0f, 2.0f},
                                           ScaleCase{"taller phone, width wins", {1080, 2400}, 0.0f, 1.0f},
                                           ScaleCase{"taller phone, height wins", {1080, 2400}, 1.0f, 1.25f},
                                           ScaleCase{"blended in log space", {1080, 2400}, 0.5f, 1.118034f},
                                           ScaleCase{"match clamped to 1", {1080, 2400}, 7.0f, 1.25f}),
                         test::NameFromWhat());

TEST(CanvasTest, ConstantPixelSizeAndBadScreenValues) {
  LogCapture log;
  Canvas canvas({800.0f, 600.0f}, {800.0f, 600.0f});
  canvas.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  canvas.SetConstantScaleFactor(2.0f);
  EXPECT_EQ(canvas.Size(), glm::vec2(400.0f, 300.0f));
  EXPECT_EQ(canvas.ScreenToCanvas({100.0f, 50.0f}), glm::vec2(50.0f, 25.0f));
  EXPECT_EQ(canvas.CanvasToScreen({50.0f, 25.0f}), glm::vec2(100.0f, 50.0f));

  // Zero and NaN are refused, so the factor of 2 set above survives.
  canvas.SetConstantScaleFactor(0.0f);
  canvas.SetConstantScaleFactor(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);

  canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas.SetScreenSize({-5.0f, 10.0f});
  canvas.SetScreenSize({std::numeric_limits<float>::infinity(), 10.0f});
  canvas.SetReferenceResolution({0.0f, 600.0f});
  EXPECT_EQ(canvas.ScreenSize(), glm::vec2(800.0f, 600.0f));
  EXPECT_EQ(canvas.ReferenceResolution(), glm::vec2(800.0f, 600.0f));
  // One warning for each refused value: two scale factors, two screen sizes and one reference
  // resolution.
  EXPECT_EQ(log.Count(LogLevel::Warning), 5u);

  // A minimised window: an empty canvas, never a division by zero.
  canvas.SetScreenSize({0.0f, 0.0f});
  // Unlike a negative size, zero is accepted; the scale falls back to 1 so that conversions stay
  // finite.
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
  EXPECT_EQ(canvas.Size(), glm::vec2(0.0f));
  EXPECT_FALSE(canvas.Raycast({0.0f, 0.0f}).has_value());
}

TEST(CanvasTest, LayersAreNamedAndDrawnInOrder) {
  LogCapture log;
  Canvas canvas;
  EXPECT_EQ(canvas.LayerNames(), (std::vector<std::string>{"RearHUD", "FrontHUD", "Windows"}));
  UiNode& overlay = canvas.AddLayer("Overlay");
  EXPECT_EQ(canvas.Layer("Overlay"), &overlay);
  // The three built-in layers hold indexes 0 to 2, so a new layer lands in front of them.
  EXPECT_EQ(overlay.SiblingIndex(), 3u);
  // Adding a name that is already taken returns the existing layer and logs a warning.
  EXPECT_EQ(&canvas.AddLayer(Canvas::kWindowsLayer), canvas.Layer(Canvas::kWindowsLayer));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Windows"));
  EXPECT_EQ(canvas.Layer("Missing"), nullptr);

  // Visit walks back to front: the rear HUD's content before the windows'.
  canvas.Layer(Canvas::kWindowsLayer)->CreateChild("window");
  // Created after the window but expected before it, so the order follows the layers and not the
  // time of creation.
  canvas.Layer(Canvas::kRearHudLayer)->CreateChild("health bar");
  std::vector<std::string> order;
  canvas.Visit([&order](const UiNode& node, const UiVisual&) { order.push_back(node.Name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "RearHUD", "health bar", "FrontHUD", "Windows",
                                             "window", "Overlay"}));

  overlay.Destroy();
  // The layer is looked up after the flush, once the marked node has been released.
  canvas.FlushDestroyed();
  EXPECT_EQ(canvas.Layer("Overlay"), nullptr);
  EXPECT_EQ(canvas.LayerNames().size(), 3u);
}

}  // namespace
}  // namespace burrow
