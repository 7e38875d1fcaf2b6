/*
 * Checks SceneCamera, the component that ties a Camera to a scene object. The camera's position
 * and direction come from the object's transform, parents included, while lens settings are kept
 * on the camera itself. SceneCamera::Main picks, within one scene, the first camera that is marked
 * main, enabled, on an active object and not being destroyed. No test ticks an engine, so the
 * expected changes must show at the next call.
 */
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

TEST(SceneCameraTest, CameraStandsWhereItsObjectStandsThroughParents) {
  Scene scene;
  GameObject& rig = scene.CreateGameObject("Rig");
  rig.transform().setPosition({10.0f, 0.0f, 0.0f});
  rig.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  GameObject& eye = scene.CreateGameObject("Eye", &rig.transform());
  eye.transform().setLocalPosition({0.0f, 5.0f, -2.0f});
  SceneCamera& camera = eye.AddComponent<SceneCamera>();
  // Set before the rig moves, so that the last check can tell whether a pose update rebuilds the
  // camera and loses it.
  camera.camera().setFieldOfView(40.0f);

  // Local -2 on z under a rig turned 90 degrees right is -2 on world x.
  EXPECT_NEAR(camera.camera().position().x, 8.0f, 1e-4f);
  EXPECT_NEAR(camera.camera().position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(camera.camera().forward().x, 1.0f, 1e-4f);

  // Only the parent moves. With the rig at the origin, the turned offset alone remains, hence x =
  // 10 - 2 = 8 before and -2 now.
  rig.transform().setPosition({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(camera.camera().position().x, -2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera.camera().fieldOfView(), 40.0f) << "the lens survives pose updates";
}

TEST(SceneCameraTest, MainIsTheFirstLiveCameraMarkedMain) {
  Scene scene;
  EXPECT_EQ(SceneCamera::Main(scene), nullptr);

  // Three cameras are ruled out for one reason apiece: an inactive object, a disabled component,
  // and a cleared main mark. The others never call setMain, so a new camera counts as main from
  // the start.
  SceneCamera& inactive = scene.CreateGameObject("Inactive").AddComponent<SceneCamera>();
  inactive.gameObject().SetActive(false);
  SceneCamera& disabled = scene.CreateGameObject("Disabled").AddComponent<SceneCamera>();
  disabled.setEnabled(false);
  SceneCamera& minimap = scene.CreateGameObject("Minimap").AddComponent<SceneCamera>();
  minimap.setMain(false);
  EXPECT_EQ(SceneCamera::Main(scene), nullptr) << "no live camera is marked main";

  SceneCamera& rig = scene.CreateGameObject("Rig").AddComponent<SceneCamera>();
  SceneCamera& later = scene.CreateGameObject("Later").AddComponent<SceneCamera>();
  EXPECT_EQ(SceneCamera::Main(scene), &rig);

  rig.setEnabled(false);
  EXPECT_EQ(SceneCamera::Main(scene), &later);
  // This camera was created before "Rig" and "Later", so the order in the scene decides and not
  // the order of enabling.
  disabled.setEnabled(true);
  EXPECT_EQ(SceneCamera::Main(scene), &disabled) << "earlier in the scene wins once live";
  // No frame runs between this call and the check, so Main has to skip the camera from the moment
  // its destruction is asked for.
  scene.Destroy(disabled.gameObject());
  EXPECT_EQ(SceneCamera::Main(scene), &later) << "a camera being destroyed is not handed out";
}

TEST(SceneCameraTest, MainNeverHandsOutAnotherScenesCamera) {
  Scene first;
  Scene second;
  SceneCamera& firstCamera = first.CreateGameObject("Rig").AddComponent<SceneCamera>();
  EXPECT_EQ(SceneCamera::Main(second), nullptr);
  SceneCamera& secondCamera = second.CreateGameObject("Rig").AddComponent<SceneCamera>();
  EXPECT_EQ(SceneCamera::Main(first), &firstCamera);
  EXPECT_EQ(SceneCamera::Main(second), &secondCamera);
  {
    Scene gone;
    gone.CreateGameObject("Rig").AddComponent<SceneCamera>();
  }
  // A camera of a scene that went is forgotten with it.
  EXPECT_EQ(SceneCamera::Main(first), &firstCamera);
}

}  // namespace
}  // namespace burrow
