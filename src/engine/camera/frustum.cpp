/*
 * Tests points, spheres and boxes against planes whose normals point inward. A shape is rejected
 * only when it lies wholly behind one plane, so one just outside a corner may still pass.
 */
#include "engine/camera/frustum.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace burrow {

float FrustumPlane::SignedDistance(const glm::vec3& point) const {
  return glm::dot(normal, point) + distance;
}

bool Frustum::Contains(const glm::vec3& point) const {
  return IntersectsSphere(point, 0.0f);
}

bool Frustum::IntersectsSphere(const glm::vec3& center, float radius) const {
  for (const FrustumPlane& plane : planes) {
    if (plane.SignedDistance(center) < -radius) return false;
  }
  return true;
}

bool Frustum::IntersectsBox(const glm::vec3& center, const glm::vec3& extents) const {
  for (const FrustumPlane& plane : planes) {
    // The box's half size along the normal: extents (1, 2, 3) against normal (0, 0, -1) reach 3.
    const float reach = glm::dot(glm::abs(extents), glm::abs(plane.normal));
    if (plane.SignedDistance(center) < -reach) return false;
  }
  return true;
}

}  // namespace burrow
