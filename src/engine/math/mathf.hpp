#pragma once
// Scalar helpers with the meaning game programmers know from the big engines (Mathf): clamped and
// unclamped interpolation, angle wrapping in degrees, move-towards and critically damped smoothing.
// All angles are in degrees; all functions are pure and never throw.

#include <algorithm>
#include <cmath>
#include <limits>

namespace burrow::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}

inline float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

// a + (b - a) * t with t clamped to 0..1.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

// Where value lies between a and b as 0..1 (clamped); 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// Steps current towards target by at most maxDelta (a negative maxDelta moves away).
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target - current < 0.0f ? -maxDelta : maxDelta);
}

// Wraps t into 0..length (length > 0): Repeat(370, 360) == 10, Repeat(-10, 360) == 350.
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// The shortest signed turn from current to target, in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Interpolates angles (degrees) along the shortest arc; t clamped to 0..1.
inline float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

// Turns current towards target (degrees) along the shortest arc by at most maxDelta degrees.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Whether two floats are equal up to float precision: relative 1e-6, with a floor of eight times the
// smallest subnormal so values next to zero still compare.
inline bool Approximately(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::abs(b - a) < tolerance;
}

// Critically damped spring towards target (Game Programming Gems 4, 1.10). `currentVelocity` is the
// caller's state, kept between frames (units per second). smoothTime (seconds, floored at 0.0001) is
// roughly the time to reach the target; maxSpeed caps the speed (units per second); deltaTime is the
// frame's delta in seconds. The result never passes the target. A deltaTime <= 0 changes nothing.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Arrived or passed the target this step: stop exactly on it.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

// SmoothDamp without a speed cap.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float deltaTime) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

// SmoothDamp for angles in degrees: heads for the target along the shortest arc. The result is
// continuous with current (it is not wrapped into 0..360).
inline float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

inline float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float deltaTime) {
  return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

}  // namespace burrow::Mathf
