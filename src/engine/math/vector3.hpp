#pragma once
// Vector helpers over glm::vec3 with the meaning game programmers know (Vector3). The world is
// Y up, forward is +Z and right is +X; a positive yaw turns forward towards right (seen from above,
// clockwise). Angles are in degrees.

#include <glm/vec3.hpp>

namespace burrow::Vector3 {

inline constexpr glm::vec3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 One{1.0f, 1.0f, 1.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 Back{0.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Left{-1.0f, 0.0f, 0.0f};

// a + (b - a) * t with t clamped to 0..1.
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);

// Steps current towards target by at most maxDistanceDelta world units; lands exactly on target when
// it is that close.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

// Critically damped spring towards target, per axis with a shared speed cap: `currentVelocity` is the
// caller's state between frames (units per second), smoothTime in seconds (floored at 0.0001),
// maxSpeed in units per second, deltaTime the frame's delta in seconds. Never passes the target; a
// deltaTime <= 0 changes nothing.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& currentVelocity,
                     float smoothTime, float deltaTime);

// The unsigned angle between two directions, 0..180 degrees; 0 when either is (nearly) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);

// Angle(from, to) signed by the turn's sense about axis (positive when turning by the right-hand rule
// about axis; about Up that is the yaw direction, forward towards right).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// The yaw of a direction on the XZ plane: atan2(x, z) in degrees, 0 for Forward, 90 for Right,
// in -180..180; 0 for a vertical or zero direction.
float Yaw(const glm::vec3& direction);

// The signed yaw, in (-180, 180] degrees, that turns the horizontal part of `from` onto the horizontal
// part of `to` along the shortest arc; 0 when either has no horizontal part.
float ShortestYaw(const glm::vec3& from, const glm::vec3& to);

// Vector equality up to float noise: squared distance below 1e-10.
bool Approximately(const glm::vec3& a, const glm::vec3& b);

}  // namespace burrow::Vector3
