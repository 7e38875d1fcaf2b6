/*
 * Writes camera fields through the level loader's path and checks what the components hold
 * afterwards. The fixture registers the field setters, then builds a rig with a camera object as
 * its child. Values go to one shared rig, so a refused value is tested against whatever was stored
 * before it. References are given as object names and looked up in the fixture's scene.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/scene_fields/camera_scene_fields.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/camera_follow_controller.hpp"
#include "game/camera/camera_target_provider.hpp"
#include "support/scene_field_setter.hpp"

namespace burrow {
namespace {

class CameraSceneFieldsTest : public ::testing::Test {
 protected:
  // The camera component goes on the child and the follow controller on the parent. The reference
  // test relies on this split: "Camera" has a SceneCamera to find and "CameraRig" has none.
  CameraSceneFieldsTest() {
    RegisterCameraSceneFields();
    rigObject = &scene.CreateGameObject("CameraRig");
    cameraObject = &scene.CreateGameObject("Camera", &rigObject->transform());
    cameraObject->AddComponent<SceneCamera>();
    rig = &rigObject->AddComponent<CameraFollowController>();
  }

  // Sets one field as the level loader does, references resolved by object name.
  std::string Set(std::string_view component, const std::string& field, const nlohmann::json& value,
                  Component& target) {
    // The scene is handed over for the reference fields, which need it to turn a name into an
    // object. The result is empty on success and an error text otherwise.
    return test::SetSceneField(component, field, value, target, &scene);
  }

  Scene scene;
  GameObject* rigObject = nullptr;
  GameObject* cameraObject = nullptr;
  CameraFollowController* rig = nullptr;
};

TEST_F(CameraSceneFieldsTest, RigValuesAreSetAndOutOfRangeTimesKeepTheDefault) {
  struct Case {
    const char* field;
    nlohmann::json value;
    bool ok;
  };
  // Order matters, because every row writes to the same rig. Each field's accepted value comes
  // before its refused one: `_navigationTravelTime` takes 1.25, then refuses -1, and must still
  // read 1.25 after the loop. Zero is a valid time; only negatives are out of range at the low
  // end.
  const Case cases[] = {
      {"_navigationTravelTime", 1.25, true},
      {"_navigationFocusTime", 0, true},
      {"_navigationDelayTime", 0.75, true},
      {"_navigationTravelTime", -1, false},
      {"_navigationFocusTime", 1e39, false},  // past the float range: infinite
      {"_navigationDelayTime", "soon", false},
      {"_offset", nlohmann::json::array({0, 14, -2}), true},
      {"_offset", nlohmann::json::array({0, 1e39, 0}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    const std::string error = Set("CameraFollowController", c.field, c.value, *rig);
    // Streaming the error shows the setter's own reason when a value that should pass is refused.
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
  EXPECT_FLOAT_EQ(rig->_navigationTravelTime, 1.25f);
  EXPECT_FLOAT_EQ(rig->_navigationFocusTime, 0.0f);
  EXPECT_FLOAT_EQ(rig->_navigationDelayTime, 0.75f);
  // One component past the float range refuses the whole vector, so the 0 values beside 1e39 are
  // not written either.
  EXPECT_EQ(rig->_offset, glm::vec3(0.0f, 14.0f, -2.0f));
}

TEST_F(CameraSceneFieldsTest, ReferencesFindTheCameraAndTheTargetByPath) {
  EXPECT_EQ(Set("CameraFollowController", "_camera", "Camera", *rig), "");
  EXPECT_EQ(rig->_camera.Get(), cameraObject->GetComponent<SceneCamera>());
  // The object exists but lacks the wanted component, which is an error just as a missing object
  // would be.
  EXPECT_NE(Set("CameraFollowController", "_camera", "CameraRig", *rig), "");  // no camera there

  GameObject& gate = scene.CreateGameObject("Gate");
  // Arch is a child of Gate, yet the reference below names it without its parent.
  GameObject& arch = scene.CreateGameObject("Arch", &gate.transform());
  auto& provider = gate.AddComponent<CameraTargetProvider>();
  EXPECT_EQ(Set("CameraTargetProvider", "_cameraTarget", "Arch", provider), "");
  EXPECT_EQ(Set("CameraTargetProvider", "_popWhenOnScreen", true, provider), "");
  EXPECT_EQ(&provider.CameraTarget(), &arch.transform());
  EXPECT_TRUE(provider.PopWhenOnScreen());
}

}  // namespace
}  // namespace burrow
