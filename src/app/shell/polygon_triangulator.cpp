/*
 * Cuts a polygon into triangles by ear clipping. Triangulate builds a ring of outline indices,
 * turns it counter-clockwise by the sign of SignedArea2, then removes corners one by one, keeping
 * a triangle for each ear.
 */
#include "app/shell/polygon_triangulator.hpp"

#include <algorithm>
#include <cmath>

namespace burrow {
namespace {

// Twice the signed area of abc, positive when c lies left of the line from a to b: (0,0), (1,0),
// (0,1) gives 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a corner touched by
// another point is not taken as an ear.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float PolygonTriangulator::SignedArea2(const std::vector<glm::vec2>& outline) {
  float area = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2& a = outline[i];
    const glm::vec2& b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

std::vector<std::array<uint32_t, 3>> PolygonTriangulator::Triangulate(const std::vector<glm::vec2>& outline) {
  std::vector<std::array<uint32_t, 3>> triangles;
  // Work on a counter-clockwise ring without repeated neighbours.
  std::vector<uint32_t> ring;
  for (uint32_t i = 0; i < outline.size(); ++i) {
    // One NaN or infinite coordinate rejects the whole outline.
    if (!std::isfinite(outline[i].x) || !std::isfinite(outline[i].y)) return triangles;
    if (!ring.empty() && outline[ring.back()] == outline[i]) continue;
    ring.push_back(i);
  }
  while (ring.size() > 1 && outline[ring.front()] == outline[ring.back()]) ring.pop_back();
  if (ring.size() < 3) return triangles;
  std::vector<glm::vec2> points;
  for (const uint32_t index : ring) points.push_back(outline[index]);
  // The ear test takes a positive turn as convex, which holds only on a counter-clockwise ring.
  if (SignedArea2(points) < 0.0f) std::reverse(ring.begin(), ring.end());

  // Ear clipping: O(n^2) per ear is fine for hand-made outlines of a few dozen points.
  size_t guard = ring.size() * ring.size() + 8;
  size_t i = 0;
  // The guard ends the search when no ear turns up, as can happen with a self-crossing outline;
  // triangles found so far are kept. A square gets 4 * 4 + 8 = 24 steps.
  while (ring.size() > 3 && guard-- > 0) {
    const size_t n = ring.size();
    const uint32_t ia = ring[(i + n - 1) % n];
    const uint32_t ib = ring[i % n];
    const uint32_t ic = ring[(i + 1) % n];
    const glm::vec2 a = outline[ia];
    const glm::vec2 b = outline[ib];
    const glm::vec2 c = outline[ic];
    const float turn = Cross(a, b, c);
    if (std::abs(turn) <= 1e-9f) {
      // The index stays put and may now equal the ring's size, which is why it is read modulo n.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));  // collinear: no area lost
      continue;
    }
    bool ear = turn > 0.0f;
    for (size_t k = 0; ear && k < n; ++k) {
      const uint32_t other = ring[k];
      if (other == ia || other == ib || other == ic) continue;
      if (InsideTriangle(outline[other], a, b, c)) ear = false;
    }
    if (ear) {
      triangles.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
      // Steps back to the corner before the removed one, whose neighbour has changed: n = 5 and i
      // = 2 give (2 + 3) % 4 = 1.
      i = (i + n - 2) % (n - 1);
    } else {
      i = (i + 1) % n;
    }
  }
  if (ring.size() == 3 && std::abs(Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]])) > 1e-9f) {
    triangles.push_back({ring[0], ring[1], ring[2]});
  }
  return triangles;
}

}  // namespace burrow
