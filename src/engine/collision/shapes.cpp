// World shapes of the three collider kinds.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/collision_geometry.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/collision/world_pose.hpp"

namespace burrow {
namespace {

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const glm::quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

float MaxOf(const glm::vec3& v) {
  return std::max(v.x, std::max(v.y, v.z));
}

}  // namespace

void SphereCollider::setRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

bool SphereCollider::BuildWorldShape(const Transform& transform, collision::WorldShape& out) const {
  const collision::WorldPose pose(transform);
  const float radius = _radius * MaxOf(glm::abs(pose.lossyScale()));
  const glm::vec3 center = pose.TransformPoint(this->center());
  if (!(_radius > 0.0f) || !(radius > 0.0f) || !std::isfinite(radius) || !Finite(center)) return false;
  out = collision::WorldShape::Sphere(center, radius);
  return true;
}

void BoxCollider::setSize(const glm::vec3& size) {
  _size = size;
  ShapeChanged();
}

bool BoxCollider::BuildWorldShape(const Transform& transform, collision::WorldShape& out) const {
  const collision::WorldPose pose(transform);
  const glm::vec3 half = 0.5f * _size * glm::abs(pose.lossyScale());
  const glm::vec3 center = pose.TransformPoint(this->center());
  const glm::quat rotation = pose.rotation();
  if (!glm::all(glm::greaterThan(_size, glm::vec3(0.0f))) ||
      !glm::all(glm::greaterThan(half, glm::vec3(0.0f))) || !Finite(half) || !Finite(center) ||
      !Finite(rotation)) {
    return false;
  }
  out = collision::WorldShape::Box(center, rotation, half);
  return true;
}

void CapsuleCollider::setRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
  _direction = direction;
  ShapeChanged();
}

bool CapsuleCollider::BuildWorldShape(const Transform& transform, collision::WorldShape& out) const {
  const collision::WorldPose pose(transform);
  const glm::vec3 scale = glm::abs(pose.lossyScale());
  int axis = static_cast<int>(_direction);
  if (axis < 0 || axis > 2) axis = 1;  // a direction read from bad data: stand upright
  const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float height = _height * scale[axis];
  const glm::vec3 center = pose.TransformPoint(this->center());
  const glm::quat rotation = pose.rotation();
  if (!(_radius > 0.0f) || !(_height > 0.0f) || !(radius > 0.0f) || !(height > 0.0f) ||
      !std::isfinite(radius) || !std::isfinite(height) || !Finite(center) || !Finite(rotation)) {
    return false;
  }
  glm::vec3 localAxis(0.0f);
  localAxis[axis] = 1.0f;
  const glm::vec3 worldAxis = glm::normalize(rotation) * localAxis;
  const float halfSegment = std::max(0.0f, height * 0.5f - radius);
  out = collision::WorldShape::Capsule(center - worldAxis * halfSegment, center + worldAxis * halfSegment,
                                       radius);
  return true;
}

}  // namespace burrow
