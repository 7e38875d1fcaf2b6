#include "engine/math/quaternion.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/mathf.hpp"

namespace burrow::Quaternion {
namespace {

// Below this cosine of the pitch, yaw and roll can no longer be told apart from float data.
constexpr double GIMBAL_COS = 1e-4;
// Above this |dot| two unit quaternions are the same rotation for the game's purposes.
constexpr float SAME_ROTATION_DOT = 0.999999f;

float WrapDegrees360(double degrees) {
  float wrapped = static_cast<float>(std::fmod(degrees, 360.0));
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative can round up to exactly 360.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

glm::quat Normalised(const glm::quat& q) {
  const float length = std::sqrt(glm::dot(q, q));
  if (length < 1e-20f) return Identity;
  return q / length;
}

glm::vec3 AnyPerpendicular(const glm::vec3& v) {
  const glm::vec3 candidate = std::abs(v.x) < 0.9f ? Vector3::Right : Vector3::Up;
  return glm::normalize(glm::cross(v, candidate));
}

}  // namespace

glm::quat Euler(float x, float y, float z) {
  const glm::quat pitch = glm::angleAxis(x * Mathf::Deg2Rad, Vector3::Right);
  const glm::quat yaw = glm::angleAxis(y * Mathf::Deg2Rad, Vector3::Up);
  const glm::quat roll = glm::angleAxis(z * Mathf::Deg2Rad, Vector3::Forward);
  return yaw * pitch * roll;
}

glm::quat Euler(const glm::vec3& degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

glm::vec3 EulerAngles(const glm::quat& rotation) {
  // Read the angles off the rotation matrix R = Ry(y) Rx(x) Rz(z), in double so that the
  // near-gimbal cases keep what precision the float input has:
  //   R12 = -sin x, R02 = sin y cos x, R22 = cos y cos x, R10 = cos x sin z, R11 = cos x cos z.
  const glm::quat q = Normalised(rotation);
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  const double r12 = 2.0 * (y * z - w * x);
  const double r02 = 2.0 * (x * z + w * y);
  const double r22 = 1.0 - 2.0 * (x * x + y * y);
  const double r10 = 2.0 * (x * y + w * z);
  const double r11 = 1.0 - 2.0 * (x * x + z * z);
  const double cosPitch = std::sqrt(r10 * r10 + r11 * r11);
  const double pitch = std::atan2(-r12, cosPitch);
  double yaw = 0.0;
  double roll = 0.0;
  if (cosPitch > GIMBAL_COS) {
    yaw = std::atan2(r02, r22);
    roll = std::atan2(r10, r11);
  } else {
    // Straight up or down: only yaw +/- roll is defined; report it all as yaw, using
    // R00 = cos y and R20 = -sin y once roll is 0.
    const double r00 = 1.0 - 2.0 * (y * y + z * z);
    const double r20 = 2.0 * (x * z - w * y);
    yaw = std::atan2(-r20, r00);
  }
  constexpr double toDegrees = 180.0 / 3.14159265358979323846;
  return {WrapDegrees360(pitch * toDegrees), WrapDegrees360(yaw * toDegrees),
          WrapDegrees360(roll * toDegrees)};
}

glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis) {
  const float length = glm::length(axis);
  if (length < 1e-20f) return Identity;
  return glm::angleAxis(angleDegrees * Mathf::Deg2Rad, axis / length);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float forwardLength = glm::length(forward);
  if (!(forwardLength > 1e-20f)) return Identity;
  const glm::vec3 z = forward / forwardLength;
  const glm::vec3 side = glm::cross(up, z);
  const float sideLength = glm::length(side);
  if (!(sideLength > 1e-6f)) return FromToRotation(Vector3::Forward, z);
  const glm::vec3 x = side / sideLength;
  const glm::vec3 y = glm::cross(z, x);
  return Normalised(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (!(fromLength > 1e-20f) || !(toLength > 1e-20f)) return Identity;
  const glm::vec3 a = from / fromLength;
  const glm::vec3 b = to / toLength;
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) {
    // Opposite directions: half a turn about any axis perpendicular to both.
    const glm::vec3 axis = AnyPerpendicular(a);
    return glm::quat(0.0f, axis.x, axis.y, axis.z);
  }
  // Half-angle form: q = (1 + cos, a x b), normalised.
  const glm::vec3 axis = glm::cross(a, b);
  return Normalised(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

float Angle(const glm::quat& a, const glm::quat& b) {
  const float dot = std::min(std::abs(glm::dot(Normalised(a), Normalised(b))), 1.0f);
  if (dot > SAME_ROTATION_DOT) return 0.0f;
  return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
  const glm::quat from = Normalised(a);
  glm::quat to = Normalised(b);
  float cosine = glm::dot(from, to);
  if (cosine < 0.0f) {
    to = -to;
    cosine = -cosine;
  }
  if (cosine > 0.9995f) {
    // Nearly the same rotation: the arc is a line at float precision.
    return Normalised(from + (to - from) * t);
  }
  const float angle = std::acos(std::min(cosine, 1.0f));
  const float sine = std::sin(angle);
  const float wa = std::sin((1.0f - t) * angle) / sine;
  const float wb = std::sin(t * angle) / sine;
  return Normalised(from * wa + to * wb);
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
  t = Mathf::Clamp01(t);
  const glm::quat from = Normalised(a);
  glm::quat to = Normalised(b);
  if (glm::dot(from, to) < 0.0f) to = -to;
  return Normalised(from * (1.0f - t) + to * t);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

bool Approximately(const glm::quat& a, const glm::quat& b) {
  return std::abs(glm::dot(Normalised(a), Normalised(b))) > SAME_ROTATION_DOT;
}

}  // namespace burrow::Quaternion
