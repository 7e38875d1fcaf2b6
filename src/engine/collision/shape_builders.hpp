#pragma once
// How each collider kind turns its sizes and its object's pose into a world shape. Inline, so
// that a physics step building thousands of them at once works from registers, without a call per
// collider (see collider_shape.hpp, which picks one by the collider's kind).
// Each returns false when the shape has no volume (a size or a scale is zero or negative, or a
// value is not finite).

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/collision/collision_geometry.hpp"
#include "engine/collision/world_pose.hpp"

namespace burrow::collision {

inline bool AllFinite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool AllFinite(const glm::quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A ball: the radius scaled by the largest axis of the lossy scale.
[[gnu::always_inline]] inline bool BuildSphere(const WorldPose& pose, const glm::vec3& localCenter,
                                               float localRadius, WorldShape& out) {
  const glm::vec3 scale = glm::abs(pose.lossyScale());
  const float radius = localRadius * std::max(scale.x, std::max(scale.y, scale.z));
  const glm::vec3 center = pose.TransformPoint(localCenter);
  if (!(localRadius > 0.0f) || !(radius > 0.0f) || !std::isfinite(radius) || !AllFinite(center)) return false;
  out = WorldShape::Sphere(center, radius);
  return true;
}

// A box: each edge scaled by its own axis of the lossy scale, turned with the object.
[[gnu::always_inline]] inline bool BuildBox(const WorldPose& pose, const glm::vec3& localCenter,
                                            const glm::vec3& size, WorldShape& out) {
  const glm::vec3 half = 0.5f * size * glm::abs(pose.lossyScale());
  const glm::vec3 center = pose.TransformPoint(localCenter);
  const glm::quat rotation = pose.rotation();
  if (!glm::all(glm::greaterThan(size, glm::vec3(0.0f))) ||
      !glm::all(glm::greaterThan(half, glm::vec3(0.0f))) || !AllFinite(half) || !AllFinite(center) ||
      !AllFinite(rotation)) {
    return false;
  }
  out = WorldShape::Box(center, rotation, half);
  return true;
}

// A capsule along local axis `axis` (0, 1, 2; anything else stands upright): the height scaled by
// that axis of the lossy scale, the radius by the larger of the other two.
[[gnu::always_inline]] inline bool BuildCapsule(const WorldPose& pose, const glm::vec3& localCenter,
                                                float localRadius, float localHeight, int axis,
                                                WorldShape& out) {
  const glm::vec3 scale = glm::abs(pose.lossyScale());
  if (axis < 0 || axis > 2) axis = 1;  // a direction read from bad data: stand upright
  const float radius = localRadius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float height = localHeight * scale[axis];
  const glm::vec3 center = pose.TransformPoint(localCenter);
  const glm::quat rotation = pose.rotation();
  if (!(localRadius > 0.0f) || !(localHeight > 0.0f) || !(radius > 0.0f) || !(height > 0.0f) ||
      !std::isfinite(radius) || !std::isfinite(height) || !AllFinite(center) || !AllFinite(rotation)) {
    return false;
  }
  glm::vec3 localAxis(0.0f);
  localAxis[axis] = 1.0f;
  const glm::vec3 worldAxis = pose.turned() ? glm::normalize(rotation) * localAxis : localAxis;
  const float halfSegment = std::max(0.0f, height * 0.5f - radius);
  out = WorldShape::Capsule(center - worldAxis * halfSegment, center + worldAxis * halfSegment, radius);
  return true;
}

}  // namespace burrow::collision
