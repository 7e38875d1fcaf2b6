/*
 * Checks which camera a CameraAspectRatioController projects with: its own GameSpaceCamera while
 * that one lives, else the scene's main camera. The fixture ticks the engine once, so a main
 * camera has been picked before a test starts. Each test then changes a camera and asks again,
 * with or without a Frame() in between. That call is what matters: losing a camera shows at once,
 * while a newly switched-on camera ahead of the current one shows only after the next tick.
 */
#include <gtest/gtest.h>

#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"

namespace burrow {
namespace {

// A cut-scene camera ahead of the rig's in scene order, switched off, so the rig's camera is the
// scene's main one; and the shape controller with no game camera set, projecting with the main one.
class ProjectingCameraTest : public ::testing::Test {
 protected:
  ProjectingCameraTest() {
    GameObject& cutSceneObject = engine.scene().CreateGameObject("CutSceneCamera");
    cutScene = &cutSceneObject.AddComponent<SceneCamera>();
    cutSceneObject.SetActive(false);
    rig = &engine.scene().CreateGameObject("RigCamera").AddComponent<SceneCamera>();
    shape = &engine.scene().CreateGameObject("Shape").AddComponent<CameraAspectRatioController>();
    Frame();
  }

  void Frame() { engine.Tick(1.0f / 60.0f); }

  Engine engine;
  SceneCamera* cutScene = nullptr;
  SceneCamera* rig = nullptr;
  CameraAspectRatioController* shape = nullptr;
};

// The cut-scene object is still switched off here, so a game camera is used even when inactive;
// only its destruction brings the main camera back. cutScene is not used after the Destroy.
TEST_F(ProjectingCameraTest, TheGameCameraWinsOverTheMainOneWhileItLives) {
  EXPECT_EQ(shape->ProjectingCamera(), rig);
  shape->GameSpaceCamera = Ref<SceneCamera>(cutScene);
  EXPECT_EQ(shape->ProjectingCamera(), cutScene);
  engine.scene().Destroy(cutScene->gameObject());
  Frame();
  EXPECT_EQ(shape->ProjectingCamera(), rig);
}

// The main camera is remembered for the frame; one that stops qualifying must not be used for the
// rest of it.
TEST_F(ProjectingCameraTest, TheMainCameraStopsProjectingTheMomentItNoLongerQualifies) {
  struct Case {
    const char* name;
    void (*unqualify)(Engine&, SceneCamera&);
  };
  const Case cases[] = {
      {"switched off", [](Engine&, SceneCamera& camera) { camera.gameObject().SetActive(false); }},
      {"disabled", [](Engine&, SceneCamera& camera) { camera.setEnabled(false); }},
      {"no longer main", [](Engine&, SceneCamera& camera) { camera.setMain(false); }},
      {"being destroyed",
       [](Engine& engine, SceneCamera& camera) { engine.scene().Destroy(camera.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& fallbackObject = engine.scene().CreateGameObject("Fallback");
    SceneCamera& fallback = fallbackObject.AddComponent<SceneCamera>();
    GameObject& mainObject = engine.scene().CreateGameObject("Main");
    SceneCamera& main = mainObject.AddComponent<SceneCamera>();
    // With the rig, the fallback and the cut-scene camera all off, `main` is the only candidate
    // when the frame picks.
    rig->gameObject().SetActive(false);
    fallbackObject.SetActive(false);
    Frame();
    ASSERT_EQ(shape->ProjectingCamera(), &main);

    // The fallback comes on without a Frame(), so the answer below can only come from a new search
    // within the same frame.
    fallbackObject.SetActive(true);
    c.unqualify(engine, main);
    EXPECT_EQ(shape->ProjectingCamera(), &fallback);

    engine.scene().Destroy(fallbackObject);
    // The last case has already destroyed this object, so it must not be destroyed again.
    if (!mainObject.IsDestroying()) engine.scene().Destroy(mainObject);
    rig->gameObject().SetActive(true);
    Frame();
  }
}

TEST_F(ProjectingCameraTest, ACameraSwitchedOnAheadOfTheMainOneTakesOverFromTheNextFrame) {
  ASSERT_EQ(shape->ProjectingCamera(), rig);
  cutScene->gameObject().SetActive(true);
  Frame();
  EXPECT_EQ(shape->ProjectingCamera(), cutScene);
  // No Frame() follows: switching off the camera in use sends the choice back to the rig at once.
  cutScene->gameObject().SetActive(false);
  EXPECT_EQ(shape->ProjectingCamera(), rig);
}

// The first check is within the frame that still remembers the rig, the second after a new pick;
// both must give null.
TEST_F(ProjectingCameraTest, WithoutAnyCameraNothingProjects) {
  rig->gameObject().SetActive(false);
  EXPECT_EQ(shape->ProjectingCamera(), nullptr);
  Frame();
  EXPECT_EQ(shape->ProjectingCamera(), nullptr);
}

}  // namespace
}  // namespace burrow
