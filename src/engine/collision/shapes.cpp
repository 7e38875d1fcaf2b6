// Sizes of the three collider kinds; their shapes are built in collider_shape.hpp.
#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/sphere_collider.hpp"

namespace burrow {

void SphereCollider::setRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void BoxCollider::setSize(const glm::vec3& size) {
  _size = size;
  ShapeChanged();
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

}  // namespace burrow
