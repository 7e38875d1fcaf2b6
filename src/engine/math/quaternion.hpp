#pragma once
// Rotation helpers over glm::quat with the meaning game programmers know (Quaternion).
//
// Convention, used everywhere in the game: the world is Y up, forward is +Z, right is +X. Euler
// angles are in degrees, (x = pitch, y = yaw, z = roll), and are applied roll about Z first, then
// pitch about X, then yaw about Y, all about the world axes: Euler(x, y, z) = Ry(y) * Rx(x) * Rz(z).
// A positive yaw turns Forward towards Right; a positive pitch turns Forward down; a positive roll
// turns Right up. Rotations compose as in glm: (a * b) * v rotates v by b, then by a.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/vector3.hpp"

namespace burrow::Quaternion {

inline constexpr glm::quat Identity{1.0f, 0.0f, 0.0f, 0.0f};  // glm order: w, x, y, z

// The rotation for Euler angles in degrees (see the convention above).
glm::quat Euler(float x, float y, float z);
glm::quat Euler(const glm::vec3& degrees);

// Euler angles in degrees, each in 0..360, that Euler() turns back into the same rotation. Pitch
// comes out in 0..90 or 270..360; at straight up or down (pitch ±90) roll is folded into yaw and
// reported as 0.
glm::vec3 EulerAngles(const glm::quat& rotation);

// A rotation of angleDegrees about axis (right-hand rule; axis need not be normalised, zero gives
// Identity).
glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis);

// The rotation whose forward (+Z) points along `forward` and whose up lies in the plane of forward
// and `up`. A zero forward gives Identity; a forward parallel to up gives the shortest rotation from
// Forward onto it.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Vector3::Up);

// The shortest rotation that turns direction `from` onto direction `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// The angle between two rotations in degrees, 0..180.
float Angle(const glm::quat& a, const glm::quat& b);

// Spherical interpolation along the shortest arc; t clamped to 0..1 (Slerp) or not (SlerpUnclamped).
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

// Normalised linear interpolation along the shortest arc; t clamped to 0..1. Cheaper than Slerp, not
// constant speed.
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);

// Turns `from` towards `to` by at most maxDegreesDelta degrees; lands exactly on `to` when closer.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);

// Rotation equality up to float noise (dot product of the unit quaternions above 0.999999 in
// magnitude, so q and -q are equal).
bool Approximately(const glm::quat& a, const glm::quat& b);

}  // namespace burrow::Quaternion
