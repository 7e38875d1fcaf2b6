/*
 * Checks the arithmetic that places UI: a world point mapped onto a layer, one node's centre
 * expressed in another node's space, and the zoom and canvas scaling derived from the screen's
 * shape. The first two need only a Canvas and, for the world point, a Camera. The shape tests run
 * a whole Engine and set the resolution before building the scene, because the controller measures
 * the screen. Screen and the shape controller's Instance are shared between tests, so each has to
 * be given back.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"
#include "game/canvas/canvas_controller.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

struct AnchorCase {
  const char* what;
  glm::vec2 viewport;
};

class AnchoredPositionTest : public ::testing::TestWithParam<AnchorCase> {};

// The layer is deliberately not the screen's shape, so a mix-up of layer and screen sizes shows.
TEST_P(AnchoredPositionTest, MapsTheViewportPointOntoTheLayerAroundItsCentre) {
  Canvas canvas({1080.0f, 1920.0f});
  UiNode& layer = canvas.Root().CreateChild("Layer");
  layer.Transform().sizeDelta = {800.0f, 600.0f};
  Camera camera;
  camera.setAspect(1080.0f / 1920.0f);
  camera.setPosition({3.0f, 2.0f, -10.0f});
  const glm::vec2 vp = GetParam().viewport;
  // Starts from the viewport point and lets the camera produce the world point, so the expected
  // result does not depend on the field of view or on the depth of 12.
  const glm::vec3 world = camera.ViewportToWorldPoint({vp.x, vp.y, 12.0f});

  const glm::vec2 anchored = MainCanvasController::GetAnchoredPosition(camera, world, layer);
  // The layer's centre is the zero point. For the viewport point (1.4, 0.25) this gives 1.4 * 800
  // - 400 = 720 and 0.25 * 600 - 300 = -150; using the canvas width instead would give 972 for x.
  EXPECT_NEAR(anchored.x, vp.x * 800.0f - 400.0f, 1e-2f);
  EXPECT_NEAR(anchored.y, vp.y * 600.0f - 300.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Viewport, AnchoredPositionTest,
                         ::testing::Values(AnchorCase{"centre", {0.5f, 0.5f}},
                                           AnchorCase{"lower left corner", {0.0f, 0.0f}},
                                           AnchorCase{"upper right corner", {1.0f, 1.0f}},
                                           AnchorCase{"off screen to the right", {1.4f, 0.25f}}),
                         test::NameFromWhat{});

TEST(RelativeAnchorPositionTest, PutsAChildOfTheTargetOverTheSourceCentreEvenWhenTheTargetIsScaled) {
  Canvas canvas({1080.0f, 1920.0f});
  UiNode& icon = canvas.Root().CreateChild("Icon");
  icon.Transform().anchorMin = icon.Transform().anchorMax = {0.0f, 0.0f};
  icon.Transform().anchoredPosition = {200.0f, 300.0f};
  icon.Transform().sizeDelta = {50.0f, 50.0f};
  UiNode& header = canvas.Root().CreateChild("Header");
  // Anchor and pivot sit in the top right corner, so the header's pivot is not its centre, and the
  // scale of 2 makes 100 canvas units only 50 of its own. A conversion that forgets either one
  // misses the icon.
  header.Transform().anchorMin = header.Transform().anchorMax = {1.0f, 1.0f};
  header.Transform().pivot = {1.0f, 1.0f};
  header.Transform().sizeDelta = {400.0f, 120.0f};
  header.Transform().localScale = glm::vec3(2.0f, 2.0f, 1.0f);

  const glm::vec2 position = MainCanvasController::GetRelativeAnchorPosition(icon, header);
  // Lets the layout place a real child at the returned position and compares centres on the
  // canvas, rather than repeating the formula.
  UiNode& flying = header.CreateChild("Flying");
  flying.Transform().anchoredPosition = position;
  const glm::vec2 landed = flying.CanvasRect().Center();
  const glm::vec2 source = icon.CanvasRect().Center();
  EXPECT_NEAR(landed.x, source.x, 1e-3f);
  EXPECT_NEAR(landed.y, source.y, 1e-3f);
}

struct ScreenShapeCase {
  const char* what;
  int width;
  int height;
  float baseAspectRatio;
  // One minus height / width over the base ratio: positive on screens wider than the framing,
  // negative on taller ones.
  float expectedZoom;
  float expectedMatch;  // 1: by height, 0: by width
};

class ScreenShapeTest : public ::testing::TestWithParam<ScreenShapeCase> {
 protected:
  // The resolution outlives the fixture, so without the reset later tests would inherit the last
  // case's screen.
  ~ScreenShapeTest() override { Screen::Reset(); }
  Engine engine;
};

TEST_P(ScreenShapeTest, MeasuresTheScreenAndScalesTheCanvasByTheNarrowSide) {
  const ScreenShapeCase& c = GetParam();
  Screen::SetResolution(c.width, c.height);
  GameObject& canvasObject = engine.scene().CreateGameObject("Canvas");
  auto& canvas = canvasObject.AddComponent<SceneCanvas>();
  // Starts between the two possible results, so the final 0 or 1 must have been written by the
  // controller.
  canvas.canvas().SetMatchWidthOrHeight(0.5f);
  canvasObject.AddComponent<CanvasController>();
  // Built as a level builds it: the scene value is set before the controller wakes.
  engine.scene().BeginBuild();
  GameObject& shaped = engine.scene().CreateGameObject("Shape");
  shaped.AddComponent<CameraAspectRatioController>()._baseAspectRatio = c.baseAspectRatio;
  engine.scene().EndBuild();
  engine.Tick(1.0f / 60.0f);

  const CameraAspectRatioController* shape = CameraAspectRatioController::Instance();
  ASSERT_NE(shape, nullptr);
  // Height over width, the inverse of the ratio that Camera::setAspect takes.
  const float ratio = static_cast<float>(c.height) / static_cast<float>(c.width);
  EXPECT_FLOAT_EQ(shape->AspectRatio(), ratio);
  EXPECT_NEAR(shape->ZoomMultiplier(), c.expectedZoom, 1e-4f);
  // Both the zoom and the extra factor of 2 apply. The tablet's zoom is about 0.25, so y becomes
  // about 5 and z about -2.
  const glm::vec3 stretched = shape->ResModifier({0.0f, 10.0f, -4.0f}, 2.0f);
  EXPECT_NEAR(stretched.y, 10.0f * c.expectedZoom * 2.0f, 1e-3f);
  EXPECT_NEAR(stretched.z, -4.0f * c.expectedZoom * 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(canvas.canvas().MatchWidthOrHeight(), c.expectedMatch);
}

// The match follows the base ratio and not the screen alone. The same 1080 x 1920 phone has a
// ratio of 1.778, just above 1.777, and matches by width; against a base of 2.0 it falls below and
// matches by height.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(ScreenShapeCase{"the framed phone", 1080, 1920, 1.777f,
                                                           1.0f - (1920.0f / 1080.0f) / 1.777f, 0.0f},
                                           ScreenShapeCase{"a tall phone", 1080, 2400, 1.777f,
                                                           1.0f - (2400.0f / 1080.0f) / 1.777f, 0.0f},
                                           ScreenShapeCase{"a tablet", 1536, 2048, 1.777f,
                                                           1.0f - (2048.0f / 1536.0f) / 1.777f, 1.0f},
                                           ScreenShapeCase{"a phone framed for tall screens", 1080, 1920,
                                                           2.0f, 1.0f - (1920.0f / 1080.0f) / 2.0f, 1.0f}),
                         test::NameFromWhat{});

TEST(ScreenShapeInstanceTest, IsWithdrawnWhenItsObjectGoes) {
  Engine engine;
  GameObject& object = engine.scene().CreateGameObject("Shape");
  object.AddComponent<CameraAspectRatioController>();
  EXPECT_NE(CameraAspectRatioController::Instance(), nullptr);
  // Destroyed without a tick, so the instance has to be cleared during the destruction itself and
  // not in a later frame.
  engine.scene().DestroyImmediate(object);
  EXPECT_EQ(CameraAspectRatioController::Instance(), nullptr);
}

}  // namespace
}  // namespace burrow
