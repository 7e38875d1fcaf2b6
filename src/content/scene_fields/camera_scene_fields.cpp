/*
 * Lets level data set members of the camera rig and of the objects it may be sent to. Plain
 * members are bound with Field, while the rig's offset and three times pass through setters that
 * test the value first. A setter returns an empty string once it has stored the value, or a
 * message, in which case the member is untouched.
 */
#include "content/scene_fields/camera_scene_fields.hpp"

#include <cmath>
#include <string>

#include "engine/level/scene_fields.hpp"
#include "game/camera/camera_follow_controller.hpp"
#include "game/camera/camera_target_provider.hpp"

namespace burrow {
namespace {

// A setter of one of the rig's times that refuses what would stall or reverse its travels.
template <float CameraFollowController::*Member>
std::string SetTime(CameraFollowController& rig, float seconds) {
  // The finite test is needed beside the range test, since NaN < 0 is false and would get through.
  // A time of 0 is accepted, -0.5 is not.
  if (!std::isfinite(seconds) || seconds < 0.0f) return "expected a time of 0 seconds or more";
  rig.*Member = seconds;
  return {};
}

std::string SetOffset(CameraFollowController& rig, const glm::vec3& offset) {
  // The three axes are tested before the write, so one bad number never leaves a half-changed
  // offset.
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(offset.z)) {
    return "expected finite numbers";
  }
  rig._offset = offset;
  return {};
}

}  // namespace

void RegisterCameraSceneFields() {
  SceneFields::Register<CameraFollowController>("CameraFollowController")
      .Field("_camera", &CameraFollowController::_camera)
      .Field("_cameraPivot", &CameraFollowController::_cameraPivot)
      .Property<glm::vec3>("_offset", &SetOffset)
      .Property<float>("_navigationTravelTime", &SetTime<&CameraFollowController::_navigationTravelTime>)
      .Property<float>("_navigationFocusTime", &SetTime<&CameraFollowController::_navigationFocusTime>)
      .Property<float>("_navigationDelayTime", &SetTime<&CameraFollowController::_navigationDelayTime>);
  SceneFields::Register<CameraTargetProvider>("CameraTargetProvider")
      .Field("_cameraTarget", &CameraTargetProvider::_cameraTarget)
      .Field("_popWhenOnScreen", &CameraTargetProvider::_popWhenOnScreen);
}

}  // namespace burrow
