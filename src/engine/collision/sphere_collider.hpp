#pragma once
// A ball: radius in local units, scaled by the largest axis of the object's lossy scale.

#include "engine/collision/collider.hpp"
#include "engine/collision/collision_geometry.hpp"

namespace burrow {

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : Collider(collision::ShapeKind::Sphere), _radius(radius) {}

  float radius() const { return _radius; }
  // Local units; zero or negative makes the collider degenerate (reported, ignored).
  void setRadius(float radius);

 private:
  std::string_view TypeName() const override { return "SphereCollider"; }

  float _radius;
};

}  // namespace burrow
