/*
 * Turns a level author's polygon into triangles in two steps. CleanOutline drops useless points,
 * refuses outlines that touch or cross themselves and fixes the winding; Triangulate then clips
 * ears off the result and relies on that winding. Both work in doubles on float input and return
 * nothing when the shape cannot be used.
 */
#include "engine/navigation/nav_polygon.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace burrow::nav {
namespace {

// Twice the signed area of the triangle (a, b, c); positive when counter-clockwise. Doubles keep
// the sign trustworthy for level-sized coordinates.
double Cross(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Values within eps of zero count as zero, so a point almost on a line is treated as on it.
int Sign(double v, double eps) {
  return v > eps ? 1 : (v < -eps ? -1 : 0);
}

// Tests only the bounding box of a and b, so it is meaningful just for a p already found to be on
// their line.
bool OnSegment(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// True when the segments cross or merely touch. Each sign tells on which side of one segment an
// end of the other lies.
bool SegmentsTouch(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c, const glm::dvec2& d,
                   double eps) {
  const int d1 = Sign(Cross(a, b, c), eps);
  const int d2 = Sign(Cross(a, b, d), eps);
  const int d3 = Sign(Cross(c, d, a), eps);
  const int d4 = Sign(Cross(c, d, b), eps);
  // A proper crossing has the ends of each segment on opposite sides of the other. The tests below
  // catch ends that lie on the other segment, overlapping collinear segments included.
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  if (d1 == 0 && OnSegment(a, b, c)) return true;
  if (d2 == 0 && OnSegment(a, b, d)) return true;
  if (d3 == 0 && OnSegment(c, d, a)) return true;
  if (d4 == 0 && OnSegment(c, d, b)) return true;
  return false;
}

}  // namespace

std::optional<std::vector<glm::vec2>> CleanOutline(std::span<const glm::vec2> outline) {
  std::vector<glm::dvec2> points;
  points.reserve(outline.size());
  // Starting at 1 keeps the tolerances above zero for tiny outlines near the origin.
  double extent = 1.0;
  for (const glm::vec2& p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    extent = std::max({extent, std::abs(static_cast<double>(p.x)), std::abs(static_cast<double>(p.y))});
    points.emplace_back(p.x, p.y);
  }
  // Lengths below this are noise in float level coordinates.
  const double eps = extent * 1e-7;
  // Cross products grow with length squared, so their tolerance does too: an extent of 100 gives
  // eps 1e-5 and areaEps 1e-3.
  const double areaEps = eps * extent;

  bool changed = true;
  while (changed && points.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
      const std::size_t n = points.size();
      const glm::dvec2& prev = points[(i + n - 1) % n];
      const glm::dvec2& cur = points[i];
      const glm::dvec2& next = points[(i + 1) % n];
      const bool duplicate = std::abs(cur.x - prev.x) <= eps && std::abs(cur.y - prev.y) <= eps;
      const bool collinear = std::abs(Cross(prev, cur, next)) <= areaEps;
      if (duplicate || collinear) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // The erase leaves prev, cur and next dangling and gives the neighbours new corners to
        // test, so the scan starts over from the first point.
        break;
      }
    }
  }
  if (points.size() < 3) return std::nullopt;

  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      // Neighbouring edges share a corner and would be reported as touching; the last edge is also
      // a neighbour of edge 0.
      const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
      if (adjacent) continue;
      if (SegmentsTouch(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n], areaEps)) {
        return std::nullopt;
      }
    }
  }

  // Shoelace sum: twice the signed area, positive when the points run counter-clockwise.
  double area = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const glm::dvec2& a = points[i];
    const glm::dvec2& b = points[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  if (std::abs(area) <= areaEps) return std::nullopt;

  std::vector<glm::vec2> result;
  result.reserve(n);
  if (area > 0.0) {
    for (const glm::dvec2& p : points) result.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  } else {
    // A clockwise outline is copied backwards, which flips its winding and keeps its shape.
    for (std::size_t i = n; i-- > 0;) {
      result.emplace_back(static_cast<float>(points[i].x), static_cast<float>(points[i].y));
    }
  }
  return result;
}

// Repeatedly cuts off a convex corner whose triangle holds no other corner, until three are left.
// The square 0, 1, 2, 3 gives {3, 0, 1} first and then {1, 2, 3}: count - 2 triangles.
std::optional<std::vector<std::array<int, 3>>> Triangulate(std::span<const glm::vec2> outline) {
  const int count = static_cast<int>(outline.size());
  if (count < 3) return std::nullopt;
  std::vector<int> ring(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) ring[static_cast<std::size_t>(i)] = i;
  auto at = [&](int index) {
    const glm::vec2& p = outline[static_cast<std::size_t>(index)];
    return glm::dvec2(p.x, p.y);
  };

  std::vector<std::array<int, 3>> triangles;
  triangles.reserve(static_cast<std::size_t>(count - 2));
  // Each pass removes one ear; a simple polygon always has one, so running out means bad input.
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      const int ia = ring[(i + n - 1) % n];
      const int ib = ring[i];
      const int ic = ring[(i + 1) % n];
      const glm::dvec2 a = at(ia), b = at(ib), c = at(ic);
      if (Cross(a, b, c) <= 0.0) continue;  // reflex or flat corner: not an ear
      bool empty = true;
      for (std::size_t k = 0; k < n && empty; ++k) {
        const int ip = ring[k];
        if (ip == ia || ip == ib || ip == ic) continue;
        const glm::dvec2 p = at(ip);
        // Points on the border of the ear block it as well, hence >= rather than >.
        if (Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) return std::nullopt;
  }
  const glm::dvec2 a = at(ring[0]), b = at(ring[1]), c = at(ring[2]);
  // The last three corners skipped the ear test, so their winding is checked here.
  if (Cross(a, b, c) <= 0.0) return std::nullopt;
  triangles.push_back({ring[0], ring[1], ring[2]});
  return triangles;
}

}  // namespace burrow::nav
