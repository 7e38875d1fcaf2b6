#pragma once
// A collider's shape in world space, whichever of the three kinds it is: the one place that picks
// a kind's builder, for a collider's bounds and for the physics step alike, so both agree bit for
// bit. Inline, so that a step building thousands of shapes at once needs no call per collider.

#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/collision_geometry.hpp"
#include "engine/collision/shape_builders.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/collision/world_pose.hpp"

namespace burrow::collision {

// The shape from the object's transform as it stands (handed in by the caller, which may know where
// it is without asking the object); false when it has no volume (a size or a scale is zero or
// negative, or a value is not finite).
[[gnu::always_inline]] inline bool BuildColliderShape(const Collider& collider, const Transform& transform,
                                                      WorldShape& out) {
  const WorldPose pose(transform);
  switch (collider.kind()) {
    case ShapeKind::Sphere: {
      const auto& ball = static_cast<const SphereCollider&>(collider);
      return BuildSphere(pose, ball.center(), ball.radius(), out);
    }
    case ShapeKind::Box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      return BuildBox(pose, box.center(), box.size(), out);
    }
    case ShapeKind::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      return BuildCapsule(pose, capsule.center(), capsule.radius(), capsule.height(),
                          static_cast<int>(capsule.direction()), out);
    }
  }
  return false;
}

}  // namespace burrow::collision
