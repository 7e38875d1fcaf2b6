#pragma once
// The exact shape tests behind triggers and queries: spheres, capsules and oriented boxes in world
// space, overlap between any two of them and the first hit of a ray. Touching counts as overlapping
// everywhere, so a query that just reaches a collider finds it. Pure functions, no allocation.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace burrow::collision {

enum class ShapeKind : uint8_t { Sphere, Capsule, Box };

// A box aligned with the world axes, min <= max on every axis.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

inline bool AabbOverlap(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// One solid in world units. Only the members of its kind are meaningful.
struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  glm::vec3 center{0.0f};       // sphere and box centre; capsule mid-point
  float radius = 0.0f;          // sphere and capsule, >= 0
  glm::vec3 p0{0.0f};           // capsule: ends of the inner segment (equal for a capsule as short as it
  glm::vec3 p1{0.0f};           // is wide, which is a sphere)
  glm::mat3 axes{1.0f};         // box: its local x, y, z axes as unit columns
  glm::vec3 halfExtents{0.0f};  // box, >= 0

  static WorldShape Sphere(const glm::vec3& center, float radius);
  static WorldShape Capsule(const glm::vec3& p0, const glm::vec3& p1, float radius);
  static WorldShape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
};

Aabb ComputeAabb(const WorldShape& shape);

// True when the two solids share at least one point (surfaces touching included).
bool Overlaps(const WorldShape& a, const WorldShape& b);

// First point where a ray enters the solid, at a distance in [0, maxDistance]. A ray that starts
// inside the solid does not hit it, as game code expects from ray casts. `direction` has unit length.
// On a hit, distance and the outward surface normal (unit length) are written.
bool RaycastShape(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                  float maxDistance, float& distance, glm::vec3& normal);

// Building blocks, exposed for their own tests.
float PointSegmentDistanceSq(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b);
float SegmentSegmentDistanceSq(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                               const glm::vec3& q1);
// Segment a-b against the box [-halfExtents, halfExtents] (both in the box's own frame).
float SegmentBoxDistanceSq(const glm::vec3& a, const glm::vec3& b, const glm::vec3& halfExtents);

}  // namespace burrow::collision
