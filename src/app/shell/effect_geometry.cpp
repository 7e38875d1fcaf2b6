/*
 * Builds effect shapes as plain triangle lists, three vertices per triangle with no indices. Each
 * method appends to the caller's vector and keeps what is there, so many effects can share one
 * batch. Ribbons and sprites are laid out for one camera and must be rebuilt when it moves; a disc
 * depends only on its matrix.
 */
#include "app/shell/effect_geometry.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace burrow {
namespace {

constexpr float kHair = 1e-4f;
constexpr float kDiscFill = 0.35f;  // alpha share of the disc's inside
constexpr float kRimWidth = 0.08f;  // share of the radius

}  // namespace

void EffectGeometry::Ribbon(const std::vector<RibbonPoint>& points, const glm::vec3& cameraPosition,
                            std::vector<ColorVertex>& out) {
  std::vector<RibbonPoint> clean;
  for (const RibbonPoint& point : points) {
    if (!std::isfinite(point.position.x) || !std::isfinite(point.position.y) ||
        !std::isfinite(point.position.z)) {
      continue;
    }
    // Compared with the last point kept, not the last one seen, so tiny steps still add up to a
    // new point. The earlier point's width and colour stay.
    if (!clean.empty() && glm::distance(clean.back().position, point.position) < kHair) continue;
    clean.push_back(point);
  }
  if (clean.size() < 2) return;
  // The side offset at every point, across the ribbon and facing the camera.
  std::vector<glm::vec3> sides(clean.size());
  for (size_t i = 0; i < clean.size(); ++i) {
    // Inner points take their direction from both neighbours, which smooths the bend; the two ends
    // use their single segment.
    const glm::vec3 before = clean[i > 0 ? i - 1 : i].position;
    const glm::vec3 after = clean[i + 1 < clean.size() ? i + 1 : i].position;
    const glm::vec3 along = glm::normalize(after - before);
    glm::vec3 side = glm::cross(along, cameraPosition - clean[i].position);
    const float length = glm::length(side);
    // The cross product vanishes when the camera lies on the ribbon's own line, and dividing by it
    // would give no usable direction, so world up stands in.
    side = length > kHair ? side / length : glm::vec3(0.0f, 1.0f, 0.0f);
    sides[i] = side * (std::max(clean[i].width, 0.0f) * 0.5f);
  }
  // Adjacent quads share the offsets at their common point, so no gap opens at a bend. Three
  // points give two quads, 12 vertices.
  for (size_t i = 0; i + 1 < clean.size(); ++i) {
    const ColorVertex a{clean[i].position - sides[i], clean[i].color};
    const ColorVertex b{clean[i].position + sides[i], clean[i].color};
    const ColorVertex c{clean[i + 1].position + sides[i + 1], clean[i + 1].color};
    const ColorVertex d{clean[i + 1].position - sides[i + 1], clean[i + 1].color};
    out.insert(out.end(), {a, b, c, a, c, d});
  }
}

void EffectGeometry::Sprite(const glm::vec3& center, float size, const glm::vec4& color,
                            const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                            std::vector<ColorVertex>& out) {
  // Written as negated comparisons so that NaN is rejected along with zero and negative values.
  if (!(size > 0.0f) || !(color.a > 0.0f)) return;
  // An octagon reads as a round puff or spark where a square would read as a tile.
  constexpr int kCorners = 8;
  const float radius = size * 0.5f;
  const auto corner = [&](int i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kCorners);
    return ColorVertex{center + (cameraRight * std::cos(angle) + cameraUp * std::sin(angle)) * radius, color};
  };
  const ColorVertex middle{center, color};
  // The last corner, i + 1 = 8, lands at a full turn and closes the fan on corner 0; a sprite is
  // 24 vertices.
  for (int i = 0; i < kCorners; ++i) out.insert(out.end(), {middle, corner(i), corner(i + 1)});
}

void EffectGeometry::Disc(const glm::mat4& unitToWorld, const glm::vec4& color, std::vector<ColorVertex>& out,
                          int segments) {
  if (!(color.a > 0.0f) || segments < 3) return;
  const auto at = [&](float radius, float angle) {
    // The w component is dropped without a divide, so the matrix must be affine.
    return glm::vec3(unitToWorld * glm::vec4(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f, 1.0f));
  };
  const glm::vec3 center(unitToWorld * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  const glm::vec4 fill(glm::vec3(color), color.a * kDiscFill);
  const float outer = 0.5f;
  // The rim runs from 0.46 to 0.5 in unit space. Each segment adds one fill triangle and two rim
  // triangles, so 40 segments make 360 vertices.
  const float inner = 0.5f * (1.0f - kRimWidth);
  for (int s = 0; s < segments; ++s) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
    out.insert(out.end(), {ColorVertex{center, fill}, ColorVertex{at(inner, a0), fill},
                           ColorVertex{at(inner, a1), fill}});
    const ColorVertex i0{at(inner, a0), color};
    const ColorVertex i1{at(inner, a1), color};
    const ColorVertex o0{at(outer, a0), color};
    const ColorVertex o1{at(outer, a1), color};
    out.insert(out.end(), {i0, o0, o1, i0, o1, i1});
  }
}

}  // namespace burrow
