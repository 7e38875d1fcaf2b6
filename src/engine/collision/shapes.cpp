// World shapes of the three collider kinds.
#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/shape_builders.hpp"
#include "engine/collision/sphere_collider.hpp"

namespace burrow {

void SphereCollider::setRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

bool SphereCollider::BuildWorldShape(const Transform& transform, collision::WorldShape& out) const {
  return collision::BuildSphere(collision::WorldPose(transform), center(), _radius, out);
}

void BoxCollider::setSize(const glm::vec3& size) {
  _size = size;
  ShapeChanged();
}

bool BoxCollider::BuildWorldShape(const Transform& transform, collision::WorldShape& out) const {
  return collision::BuildBox(collision::WorldPose(transform), center(), _size, out);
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
  return collision::BuildCapsule(collision::WorldPose(transform), center(), _radius, _height,
                                 static_cast<int>(_direction), out);
}

}  // namespace burrow
