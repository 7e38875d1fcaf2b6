/*
 * Checks a billboard that keeps a UI wrapper over a point of the scene and grows or shrinks it
 * when presented or dismissed. The fixture builds the canvas, the camera and the shape controller
 * that names the game camera, then calls Setup, which remembers the wrapper's scale and collapses
 * it. Each test then moves the target or the clock and reads the wrapper's position, scale and
 * active state after whole frames.
 */
#include <gtest/gtest.h>

#include "engine/camera/scene_camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"
#include "game/canvas/main_canvas_controller.hpp"

namespace burrow {
namespace {

// A camera ten units behind the origin looking along +Z, a canvas, and a billboard whose wrapper
// (base scale 1.5) hangs under a node covering the rear HUD layer, tracking `target`.
class BillboardTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  BillboardTest() {
    Tweens::Get(engine);
    GameObject& canvasObject = engine.scene().CreateGameObject("Canvas");
    auto& sceneCanvas = canvasObject.AddComponent<SceneCanvas>();
    UiNode& root = sceneCanvas.canvas().Layer(Canvas::kRearHudLayer)->CreateChild("Root");
    // Gives the root the layer's rectangle, so a position worked out for the layer can be compared
    // directly with the wrapper's anchoredPosition.
    root.Transform().Stretch();
    UiNode& wrapper = root.CreateChild("Wrapper");
    wrapper.Transform().localScale = glm::vec3(1.5f);
    wrapperRef = wrapper.Ref();
    layer = sceneCanvas.canvas().Layer(Canvas::kRearHudLayer);

    GameObject& cameraObject = engine.scene().CreateGameObject("Camera");
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddComponent<SceneCamera>();
    // The camera reference is set between BeginBuild and EndBuild so that it is in place when the
    // controller wakes.
    engine.scene().BeginBuild();
    GameObject& shapeObject = engine.scene().CreateGameObject("Shape");
    shapeObject.AddComponent<CameraAspectRatioController>().GameSpaceCamera = Ref<SceneCamera>(camera);
    engine.scene().EndBuild();

    target = &engine.scene().CreateGameObject("Target").transform();
    GameObject& billboardObject = engine.scene().CreateGameObject("Billboard");
    billboard = &billboardObject.AddComponent<BillboardController>();
    // The wrapper and its scale of 1.5 must be in place before Setup, which takes that scale as
    // the base and then sets it to zero.
    billboard->_wrapper = wrapper.Ref();
    billboard->Setup(*target);
  }

  void Frame() { engine.Tick(kFrame); }
  void Seconds(float seconds) {
    // Adding a half rounds to the nearest frame: 0.1 s gives 6 frames even if the division lands
    // slightly below 6.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) Frame();
  }
  UiNode& wrapper() { return *wrapperRef.Get(); }
  float Scale() { return wrapper().Transform().localScale.x; }
  // Reads the billboard's own object, which a dismiss switches off. A target behind the camera
  // switches off the wrapper node instead.
  bool Shown() { return billboard->gameObject().activeSelf(); }

  Engine engine;
  SceneCamera* camera = nullptr;
  Transform* target = nullptr;
  BillboardController* billboard = nullptr;
  UiNode* layer = nullptr;
  UiRef wrapperRef;
};

TEST_F(BillboardTest, FollowsItsTargetEveryLateFramePlusTheOffset) {
  billboard->SetOffset(10.0f, 40.0f);
  billboard->PresentHUD(true);
  Frame();
  // The target is still at the origin, straight ahead of the camera, so it maps to the layer's
  // centre and only the offset remains.
  EXPECT_NEAR(wrapper().Transform().anchoredPosition.x, 10.0f, 1e-3f);
  EXPECT_NEAR(wrapper().Transform().anchoredPosition.y, 40.0f, 1e-3f);

  target->setPosition({2.0f, -1.0f, 5.0f});
  Frame();
  const glm::vec2 expected =
      MainCanvasController::GetAnchoredPosition(camera->camera(), target->position(), *layer) +
      glm::vec2(10.0f, 40.0f);
  EXPECT_NEAR(wrapper().Transform().anchoredPosition.x, expected.x, 1e-3f);
  EXPECT_NEAR(wrapper().Transform().anchoredPosition.y, expected.y, 1e-3f);
  EXPECT_GT(expected.x, 10.0f);  // right of centre: the target moved right
}

TEST_F(BillboardTest, ATargetBehindTheCameraHidesTheWrapperInsteadOfMirroringIt) {
  billboard->PresentHUD(true);
  target->setPosition({2.0f, 1.0f, 0.0f});
  Frame();
  const glm::vec2 inFront = wrapper().Transform().anchoredPosition;

  // Ten units behind the camera. Dividing by a negative depth would flip the point to the opposite
  // side, so the wrapper is hidden and keeps its last position.
  target->setPosition({2.0f, 1.0f, -20.0f});
  Frame();
  EXPECT_FALSE(wrapper().ActiveSelf());
  EXPECT_EQ(wrapper().Transform().anchoredPosition, inFront);

  target->setPosition({-2.0f, 1.0f, 0.0f});
  Frame();
  EXPECT_TRUE(wrapper().ActiveSelf());
  // The old position was right of centre, so a negative x proves that the wrapper moved again and
  // was not merely shown.
  EXPECT_LT(wrapper().Transform().anchoredPosition.x, 0.0f);
}

TEST_F(BillboardTest, SetupCollapsesTheWrapperAndPresentingGrowsItBackToItsScale) {
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_EQ(billboard->BaseScale(), glm::vec3(1.5f));

  billboard->PresentHUD(false);
  Seconds(0.1f);
  EXPECT_GT(Scale(), 0.0f);
  // Compared for difference rather than for less, because an easing may swing past the full scale
  // on its way.
  EXPECT_NE(Scale(), 1.5f);
  // Brings the total to 15 frames, or 0.25 s, by which time the growth has finished.
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_TRUE(Shown());
}

TEST_F(BillboardTest, DismissingWaitsItsDelayThenShrinksAndHides) {
  billboard->PresentHUD(true);
  billboard->DismissHUD(false, 0.5f);
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_TRUE(Shown());
  // 0.55 s in all, so the shrinking is about 0.05 s old. The next step reaches 0.75 s, a quarter
  // of a second after the delay, when it is over.
  Seconds(0.1f);
  EXPECT_NE(Scale(), 1.5f);  // in-back: it swells a little before it shrinks
  EXPECT_TRUE(Shown());
  Seconds(0.2f);
  EXPECT_NEAR(Scale(), 0.0f, 1e-5f);
  EXPECT_FALSE(Shown());
}

TEST_F(BillboardTest, AnInstantDismissHidesAtOnceAndAPresentCancelsARunningDismiss) {
  billboard->PresentHUD(true);
  billboard->DismissHUD(true);
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(Shown());

  billboard->PresentHUD(true);
  billboard->DismissHUD(false, 0.1f);
  Seconds(0.05f);
  billboard->PresentHUD(false);
  // Runs well past the moment when the cancelled dismiss would have hidden the billboard, so a
  // leftover delay or tween would be caught.
  Seconds(0.5f);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(BillboardTest, WithoutAGameCameraTheWrapperStaysWhereItIs) {
  billboard->PresentHUD(true);
  engine.scene().Destroy(camera->gameObject());
  Frame();
  // Set after the camera is gone, so any other value after the next frame can only come from an
  // update made without a camera.
  wrapper().Transform().anchoredPosition = {7.0f, 8.0f};
  target->setPosition({3.0f, 3.0f, 3.0f});
  Frame();
  EXPECT_EQ(wrapper().Transform().anchoredPosition, glm::vec2(7.0f, 8.0f));
}

}  // namespace
}  // namespace burrow
