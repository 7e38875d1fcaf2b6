#include "engine/collision/collision_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace burrow::collision {
namespace {

constexpr float kTiny = 1e-12f;
// Added to the cross-axis terms of the box test so that nearly parallel edges, whose cross product
// is almost zero, never make two overlapping boxes look separated.
constexpr float kParallelSlack = 1e-6f;

float DistanceSq(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

bool BoxBox(const WorldShape& a, const WorldShape& b) {
  // Separating axis test over the 15 candidate axes (3 + 3 face normals, 9 edge cross products).
  const glm::mat3 axesA = glm::mat3_cast(a.rotation);
  const glm::mat3 axesB = glm::mat3_cast(b.rotation);
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(axesA[i], axesB[j]);
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  }
  const glm::vec3 d = b.a - a.a;
  const float t[3] = {glm::dot(d, axesA[0]), glm::dot(d, axesA[1]), glm::dot(d, axesA[2])};
  const glm::vec3& ea = a.b;
  const glm::vec3& eb = b.b;

  for (int i = 0; i < 3; ++i) {
    const float ra = ea[i];
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float rb = eb[j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool CapsuleVs(const WorldShape& capsule, const WorldShape& other) {
  switch (other.kind) {
    case ShapeKind::Sphere:
      return SphereOverlaps(other.a, other.radius, capsule);
    case ShapeKind::Capsule: {
      const float sum = capsule.radius + other.radius;
      return SegmentSegmentDistanceSq(capsule.a, capsule.b, other.a, other.b) <= sum * sum;
    }
    case ShapeKind::Box:
      return SegmentBoxDistanceSq(ToBoxFrame(other, capsule.a), ToBoxFrame(other, capsule.b), other.b) <=
             capsule.radius * capsule.radius;
  }
  return false;
}

// Ray against a sphere from outside it; false when the ray starts inside.
bool RaySphere(const glm::vec3& center, float radius, const glm::vec3& origin, const glm::vec3& dir,
               float& t) {
  const glm::vec3 m = origin - center;
  const float b = glm::dot(m, dir);
  const float c = glm::dot(m, m) - radius * radius;
  if (c < 0.0f) return false;  // inside
  if (b > 0.0f) return false;  // on or outside the surface, pointing away
  // From the ray's closest approach to the centre rather than b * b - c, which loses all precision
  // when the sphere is far away compared with its size.
  const glm::vec3 closest = m - b * dir;
  const float disc = radius * radius - glm::dot(closest, closest);
  if (disc < 0.0f) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

bool RayBox(const WorldShape& box, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
            float& distance, glm::vec3& normal) {
  const glm::quat toLocal = glm::conjugate(box.rotation);
  const glm::vec3 o = toLocal * (origin - box.a);
  const glm::vec3 d = toLocal * dir;
  const glm::vec3& h = box.b;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(d[k]) < kTiny) {
      if (o[k] < -h[k] || o[k] > h[k]) return false;
      continue;
    }
    float near = (-h[k] - o[k]) / d[k];
    float far = (h[k] - o[k]) / d[k];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = k;
    }
    exit = std::min(exit, far);
  }
  if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return false;
  glm::vec3 localNormal(0.0f);
  localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
  distance = enter;
  normal = box.rotation * localNormal;
  return true;
}

bool RayCapsule(const WorldShape& capsule, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                float& distance, glm::vec3& normal) {
  const float r = capsule.radius;
  if (PointSegmentDistanceSq(origin, capsule.a, capsule.b) < r * r) return false;  // inside
  float best = std::numeric_limits<float>::infinity();
  glm::vec3 bestNormal(0.0f);
  float t = 0.0f;
  for (const glm::vec3* end : {&capsule.a, &capsule.b}) {
    if (RaySphere(*end, r, origin, dir, t) && t < best) {
      best = t;
      bestNormal = (origin + dir * t - *end) / r;
    }
  }
  const glm::vec3 axis = capsule.b - capsule.a;
  const float length = glm::length(axis);
  if (length > kTiny) {
    const glm::vec3 n = axis / length;
    const glm::vec3 m = origin - capsule.a;
    const float md = glm::dot(m, n);
    const float dd = glm::dot(dir, n);
    const glm::vec3 mPerp = m - md * n;
    const glm::vec3 dPerp = dir - dd * n;
    const float a = glm::dot(dPerp, dPerp);
    if (a > kTiny) {
      // Across the axis the ray is a 2D line: closest approach at `nearest`, then back along it to
      // the wall (the precise form, as for spheres).
      const float nearest = -glm::dot(mPerp, dPerp) / a;
      const glm::vec3 closest = mPerp + nearest * dPerp;
      const float disc = r * r - glm::dot(closest, closest);
      if (disc >= 0.0f) {
        // Negative: the side wall is behind, or the ray starts within the wall's radius beyond an
        // end, where it can only enter through the cap.
        const float tc = nearest - std::sqrt(disc / a);
        const float along = md + tc * dd;
        if (tc >= 0.0f && along >= 0.0f && along <= length && tc < best) {
          best = tc;
          bestNormal = glm::normalize(mPerp + tc * dPerp);
        }
      }
    }
  }
  if (!std::isfinite(best) || best > maxDistance) return false;  // no wall or cap met, or beyond reach
  distance = best;
  normal = bestNormal;
  return true;
}

}  // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) {
  switch (a.kind) {
    case ShapeKind::Sphere:
      return SphereOverlaps(a.a, a.radius, b);
    case ShapeKind::Capsule:
      return CapsuleVs(a, b);
    case ShapeKind::Box:
      switch (b.kind) {
        case ShapeKind::Sphere:
          return SphereOverlaps(b.a, b.radius, a);
        case ShapeKind::Capsule:
          return CapsuleVs(b, a);
        case ShapeKind::Box:
          return BoxBox(a, b);
      }
  }
  return false;
}

bool RaycastShape(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                  float maxDistance, float& distance, glm::vec3& normal) {
  switch (shape.kind) {
    case ShapeKind::Sphere: {
      float t = 0.0f;
      if (!RaySphere(shape.a, shape.radius, origin, direction, t) || t > maxDistance) return false;
      distance = t;
      const glm::vec3 out = origin + direction * t - shape.a;
      const float length = glm::length(out);
      normal = length > kTiny ? out / length : -direction;
      return true;
    }
    case ShapeKind::Capsule:
      return RayCapsule(shape, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Box:
      return RayBox(shape, origin, direction, maxDistance, distance, normal);
  }
  return false;
}

float SegmentSegmentDistanceSq(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                               const glm::vec3& q1) {
  // Closest points of two segments (clamped parameters s on p, t on q).
  const glm::vec3 d1 = p1 - p0;
  const glm::vec3 d2 = q1 - q0;
  const glm::vec3 r = p0 - q0;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e <= kTiny) return glm::dot(r, r);
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return DistanceSq(p0 + d1 * s, q0 + d2 * t);
}

float SegmentBoxDistanceSq(const glm::vec3& a, const glm::vec3& b, const glm::vec3& half) {
  // The squared distance from a point moving along the segment to the box is convex and, between
  // the parameters where a coordinate crosses a face plane, a plain quadratic. Its minimum is at a
  // break point or at the vertex of one of those quadratics: check them all, exactly.
  const glm::vec3 d = b - a;
  float breaks[8];
  int count = 0;
  breaks[count++] = 0.0f;
  breaks[count++] = 1.0f;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(d[k]) <= kTiny) continue;
    for (const float plane : {-half[k], half[k]}) {
      const float t = (plane - a[k]) / d[k];
      if (t > 0.0f && t < 1.0f) breaks[count++] = t;
    }
  }
  for (int i = 1; i < count; ++i) {  // at most eight values: insertion sort
    for (int j = i; j > 0 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
  }
  const auto at = [&](float t) { return PointBoxDistanceSq(a + d * t, half); };
  float best = at(breaks[0]);
  for (int i = 0; i + 1 < count; ++i) {
    const float t0 = breaks[i];
    const float t1 = breaks[i + 1];
    best = std::min(best, at(t1));
    if (t1 <= t0) continue;
    const glm::vec3 mid = a + d * ((t0 + t1) * 0.5f);
    float quad = 0.0f;
    float lin = 0.0f;
    for (int k = 0; k < 3; ++k) {
      if (mid[k] > half[k]) {
        quad += d[k] * d[k];
        lin += 2.0f * d[k] * (a[k] - half[k]);
      } else if (mid[k] < -half[k]) {
        quad += d[k] * d[k];
        lin += 2.0f * d[k] * (a[k] + half[k]);
      }
    }
    if (quad > kTiny) {
      const float vertex = -lin / (2.0f * quad);
      if (vertex > t0 && vertex < t1) best = std::min(best, at(vertex));
    }
  }
  return best;
}

}  // namespace burrow::collision
