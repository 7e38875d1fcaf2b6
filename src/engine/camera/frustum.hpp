#pragma once
// The volume a camera sees, as six planes facing inwards; renderers outside it need not be drawn or
// animated in detail (the worm bends only the segments on screen).

#include <array>

#include <glm/vec3.hpp>

namespace burrow {

// Points p with dot(normal, p) + distance >= 0 lie on the inner side; normal has unit length.
struct FrustumPlane {
  glm::vec3 normal{0.0f, 0.0f, 1.0f};
  float distance = 0.0f;

  float SignedDistance(const glm::vec3& point) const;
};

struct Frustum {
  enum Side { Left = 0, Right = 1, Bottom = 2, Top = 3, Near = 4, Far = 5 };
  std::array<FrustumPlane, 6> planes{};

  bool Contains(const glm::vec3& point) const;
  // Conservative overlap tests: everything touching the volume is reported, and a shape just outside
  // a corner (beyond two planes at once, inside each alone) may be reported too, as renderers expect.
  bool IntersectsSphere(const glm::vec3& center, float radius) const;
  // An axis-aligned box given by its centre and half sizes (world bounds of a renderer).
  bool IntersectsBox(const glm::vec3& center, const glm::vec3& extents) const;
};

}  // namespace burrow
