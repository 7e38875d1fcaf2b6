#pragma once
// Splits a level surface's outline (a simple polygon, convex or not, either winding) into
// triangles so the ground can be drawn.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace burrow {

class PolygonTriangulator {
 public:
  // Triangles as index triples into `outline`, each counter-clockwise in the outline's plane.
  // Repeated and collinear points are tolerated; fewer than three distinct points give nothing.
  static std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<glm::vec2>& outline);
  // Twice the signed area (positive for counter-clockwise).
  static float SignedArea2(const std::vector<glm::vec2>& outline);
};

}  // namespace burrow
