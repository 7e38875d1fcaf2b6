#pragma once
// The desktop build's own view of the world, for scenes without a main camera of their own: a fixed
// high-angle camera over the middle of the map, tilted like the phone game's follow camera.

#include "engine/camera/camera.hpp"

namespace burrow {

class ViewCamera {
 public:
  static constexpr float kHeight = 34.0f;    // world units above the ground
  static constexpr float kDistance = 26.0f;  // world units south of the point looked at

  // A camera looking at `target` from kDistance south and kHeight up, aspect following the Screen.
  static Camera HighAngle(const glm::vec3& target = glm::vec3(0.0f));
};

}  // namespace burrow
