#pragma once
// A half-line in the world: where a tap on the screen points into the level.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace burrow {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length when made by the camera

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace burrow
