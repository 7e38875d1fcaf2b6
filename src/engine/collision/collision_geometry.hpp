#pragma once
// The exact shape tests behind triggers and queries: spheres, capsules and oriented boxes in world
// space, overlap between any two of them and the first hit of a ray. Touching counts as overlapping
// everywhere, so a query that just reaches a collider finds it. Pure functions, no allocation.

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace burrow::collision {

enum class ShapeKind : uint8_t { Sphere, Capsule, Box };

// Whether a unit turn leaves everything where it was. Crates, walls and most objects stand square
// to the world; there turning changes nothing (exactly, as turning by the identity would, but for
// the sign of a zero), so shapes skip the arithmetic.
inline bool StandsSquare(const glm::quat& q) {
  return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
}

// A box aligned with the world axes, min <= max on every axis.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

inline bool AabbOverlap(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// One solid in world units, kept small: a physics world holds thousands and reads them in bulk.
struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  float radius = 0.0f;  // sphere and capsule, >= 0
  glm::vec3 a{0.0f};    // sphere and box: the centre; capsule: one end of its inner segment
  glm::vec3 b{0.0f};    // capsule: the other end (the same point for a ball); box: half sizes, >= 0
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // box: its turn, unit length

  static WorldShape Sphere(const glm::vec3& center, float radius);
  static WorldShape Capsule(const glm::vec3& p0, const glm::vec3& p1, float radius);
  static WorldShape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
};

// Inline, with the factories below: a physics step makes thousands of each, and through a call
// every result would cross memory in pieces that the next read cannot take straight from the writes.
[[gnu::always_inline]] inline Aabb ComputeAabb(const WorldShape& shape) {
  switch (shape.kind) {
    case ShapeKind::Sphere:
      return {shape.a - shape.radius, shape.a + shape.radius};
    case ShapeKind::Capsule:
      return {glm::min(shape.a, shape.b) - shape.radius, glm::max(shape.a, shape.b) + shape.radius};
    case ShapeKind::Box: {
      // Square to the world, the turn's axes are the world's exactly: the extent is the half size.
      if (StandsSquare(shape.rotation)) return {shape.a - shape.b, shape.a + shape.b};
      const glm::mat3 axes = glm::mat3_cast(shape.rotation);
      glm::vec3 extent(0.0f);
      for (int j = 0; j < 3; ++j) extent += glm::abs(axes[j]) * shape.b[j];
      return {shape.a - extent, shape.a + extent};
    }
  }
  return {};
}

inline WorldShape WorldShape::Sphere(const glm::vec3& center, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Sphere;
  s.a = center;
  s.b = center;
  s.radius = radius;
  return s;
}

inline WorldShape WorldShape::Capsule(const glm::vec3& p0, const glm::vec3& p1, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Capsule;
  s.a = p0;
  s.b = p1;
  s.radius = radius;
  return s;
}

inline WorldShape WorldShape::Box(const glm::vec3& center, const glm::quat& rotation,
                                  const glm::vec3& halfExtents) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.a = center;
  s.b = halfExtents;
  s.rotation = glm::normalize(rotation);
  return s;
}

// True when the two solids share at least one point (surfaces touching included).
bool Overlaps(const WorldShape& a, const WorldShape& b);

// First point where a ray enters the solid, at a distance in [0, maxDistance]. A ray that starts
// inside the solid does not hit it, as game code expects from ray casts. `direction` has unit length.
// On a hit, distance and the outward surface normal (unit length) are written.
bool RaycastShape(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                  float maxDistance, float& distance, glm::vec3& normal);

// Building blocks, exposed for the queries' fast paths and their own tests.
inline float PointSegmentDistanceSq(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const glm::vec3 ap = point - a;
  // A segment of no length (a ball) gives t = 0 by itself: no branch.
  const float lengthSq = glm::dot(ab, ab);
  const float t = std::clamp(glm::dot(ap, ab) / std::max(lengthSq, 1e-12f), 0.0f, 1.0f);
  const glm::vec3 d = ap - ab * t;
  return glm::dot(d, d);
}
// Point and box [-halfExtents, halfExtents], both in the box's own frame.
inline float PointBoxDistanceSq(const glm::vec3& local, const glm::vec3& halfExtents) {
  const glm::vec3 outside = local - glm::clamp(local, -halfExtents, halfExtents);
  return glm::dot(outside, outside);
}
// A world point in a box's own frame.
inline glm::vec3 ToBoxFrame(const WorldShape& box, const glm::vec3& world) {
  if (StandsSquare(box.rotation)) return world - box.a;
  return glm::conjugate(box.rotation) * (world - box.a);
}
// Whether a ball (centre, radius >= 0) and the shape share a point.
inline bool SphereOverlaps(const glm::vec3& center, float radius, const WorldShape& shape) {
  if (shape.kind == ShapeKind::Box)
    return PointBoxDistanceSq(ToBoxFrame(shape, center), shape.b) <= radius * radius;
  // A ball is a capsule whose segment has no length (b == a): one formula for both.
  const float sum = radius + shape.radius;
  return PointSegmentDistanceSq(center, shape.a, shape.b) <= sum * sum;
}
float SegmentSegmentDistanceSq(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                               const glm::vec3& q1);
// Segment a-b against the box [-halfExtents, halfExtents] (both in the box's own frame).
float SegmentBoxDistanceSq(const glm::vec3& a, const glm::vec3& b, const glm::vec3& halfExtents);

}  // namespace burrow::collision
