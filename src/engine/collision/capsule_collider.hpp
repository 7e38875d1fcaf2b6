#pragma once
// A capsule (a cylinder with round ends) along one local axis. height is the full length tip to tip,
// radius the round part; a height below twice the radius gives a ball. The height scales with the
// lossy scale of its own axis, the radius with the larger of the other two.

#include "engine/collision/collider.hpp"
#include "engine/collision/collision_geometry.hpp"

namespace burrow {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius = 0.5f, float height = 2.0f, CapsuleDirection direction = CapsuleDirection::Y)
      : Collider(collision::ShapeKind::Capsule), _radius(radius), _height(height), _direction(direction) {}

  float radius() const { return _radius; }
  float height() const { return _height; }
  CapsuleDirection direction() const { return _direction; }
  // Local units; zero or negative makes the collider degenerate (reported, ignored).
  void setRadius(float radius);
  void setHeight(float height);
  void setDirection(CapsuleDirection direction);

 private:
  std::string_view TypeName() const override { return "CapsuleCollider"; }

  float _radius;
  float _height;
  CapsuleDirection _direction;
};

}  // namespace burrow
