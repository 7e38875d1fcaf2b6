/*
 * Places a camera at a fixed offset from the target and aims it back, which tilts it about 53
 * degrees down.
 */
#include "app/shell/view_camera.hpp"

#include "engine/math/quaternion.hpp"

namespace burrow {

Camera ViewCamera::HighAngle(const glm::vec3& target) {
  Camera camera;
  const glm::vec3 position = target + glm::vec3(0.0f, kHeight, -kDistance);
  camera.SetPositionAndRotation(position, Quaternion::LookRotation(target - position));
  camera.setFieldOfView(50.0f);
  camera.setNearClipPlane(0.5f);
  camera.setFarClipPlane(600.0f);
  return camera;
}

}  // namespace burrow
