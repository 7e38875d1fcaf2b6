/*
 * Stateless arithmetic on glm vectors: blending, stepping, spring smoothing, angles and
 * near-equality. The one thing carried between calls is the velocity that SmoothDamp reads and
 * rewrites through its reference, so each moving value needs its own. The yaw functions share one
 * test for a usable horizontal part, and degenerate directions give 0 instead of NaN.
 */
#include "engine/math/vector3.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/mathf.hpp"

namespace burrow::Vector3 {
namespace {

// Below this horizontal length a direction has no usable yaw.
constexpr float MIN_HORIZONTAL_SQR = 1e-12f;

// Compares squares, so the cutoff is a horizontal length of 1e-6.
bool HasHorizontal(const glm::vec3& v) {
  return v.x * v.x + v.z * v.z > MIN_HORIZONTAL_SQR;
}

}  // namespace

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * t;
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
  const glm::vec3 toTarget = target - current;
  const float sqrDistance = glm::dot(toTarget, toTarget);
  // The zero test prevents a division by zero below. The sign test matters because squaring hides
  // a negative delta, which steps away from the target.
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x: smoothTime 0.3 and deltaTime 0.1 give x = 0.667 and about 0.513.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  glm::vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqrLength = glm::dot(change, change);
  // An infinite maxSpeed makes maxChange infinite, so this never clamps.
  if (sqrLength > maxChange * maxChange) change = change / std::sqrt(sqrLength) * maxChange;
  const glm::vec3 clampedTarget = current - change;

  const glm::vec3 temp = (currentVelocity + omega * change) * deltaTime;
  // temp must be computed first, from the old velocity.
  currentVelocity = (currentVelocity - omega * temp) * exp;
  glm::vec3 output = clampedTarget + (change + temp) * exp;

  // Passed the target this step: stop exactly on it.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    currentVelocity = Zero;
  }
  return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& currentVelocity,
                     float smoothTime, float deltaTime) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos returns NaN.
  const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  const float angle = Angle(from, to);
  // Exactly opposite directions have a zero cross product and give +180.
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

float Yaw(const glm::vec3& direction) {
  if (!HasHorizontal(direction)) return 0.0f;
  return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
}

float ShortestYaw(const glm::vec3& from, const glm::vec3& to) {
  if (!HasHorizontal(from) || !HasHorizontal(to)) return 0.0f;
  // From 170 to -170 this gives 20, not -340.
  return Mathf::DeltaAngle(Yaw(from), Yaw(to));
}

bool Approximately(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace burrow::Vector3
