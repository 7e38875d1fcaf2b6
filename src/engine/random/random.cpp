#include "engine/random/random.hpp"

#include <chrono>
#include <cmath>
#include <random>
#include <utility>

// Fused multiply-adds would round differently from separate operations and make float draws differ
// between devices; keep every operation rounded on its own.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace burrow {
namespace {

constexpr std::uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;
// 2^24 - 1: Value01 maps the top 24 bits onto [0, 1] with both ends reachable.
constexpr float VALUE01_STEPS = 16777215.0f;

}  // namespace

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
  // The reference pcg32_srandom_r: any (seed, stream) pair is a valid starting point.
  _state = 0;
  _increment = (stream << 1u) | 1u;
  NextUInt32();
  _state += seed;
  NextUInt32();
}

std::uint32_t Random::NextUInt32() {
  const std::uint64_t old = _state;
  _state = old * PCG_MULTIPLIER + _increment;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

float Random::Value01() {
  return static_cast<float>(NextUInt32() >> 8u) / VALUE01_STEPS;
}

float Random::Range(float min, float max) {
  const float t = Value01();
  const float value = min * (1.0f - t) + max * t;
  const float low = min < max ? min : max;
  const float high = min < max ? max : min;
  // Rounding can put the blend a hair outside the bounds; the range is closed, so clamp.
  return value < low ? low : (value > high ? high : value);
}

int Random::Range(int min, int maxExclusive) {
  if (min == maxExclusive) return min;
  if (min < maxExclusive) return RangeInclusive(min, maxExclusive - 1);
  return RangeInclusive(maxExclusive + 1, min);
}

int Random::RangeInclusive(int min, int max) {
  if (min > max) std::swap(min, max);
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1u;
  const std::int64_t offset = Below(span);
  return static_cast<int>(static_cast<std::int64_t>(min) + offset);
}

std::uint32_t Random::Below(std::uint64_t bound) {
  if (bound > 0xFFFFFFFFull) return NextUInt32();
  const auto bound32 = static_cast<std::uint32_t>(bound);
  // Reject the low values that would make some results one draw more likely than others.
  const std::uint32_t threshold = (0u - bound32) % bound32;
  for (;;) {
    const std::uint32_t value = NextUInt32();
    if (value >= threshold) return value % bound32;
  }
}

float Random::Signed() {
  return Value01() * 2.0f - 1.0f;
}

// Rejection sampling instead of angles: uniform, and free of sin/cos whose last bits differ between
// math libraries.
glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    const glm::vec2 point{Signed(), Signed()};
    if (point.x * point.x + point.y * point.y <= 1.0f) return point;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    const glm::vec3 point{Signed(), Signed(), Signed()};
    if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    const glm::vec3 point{Signed(), Signed(), Signed()};
    const float sqrLength = point.x * point.x + point.y * point.y + point.z * point.z;
    // Points too near the centre have no reliable direction.
    if (sqrLength <= 1.0f && sqrLength > 1e-6f) return point / std::sqrt(sqrLength);
  }
}

Random& Random::Default() {
  static Random instance;
  return instance;
}

std::uint64_t Random::EntropySeed() {
  try {
    std::random_device device;
    const std::uint64_t high = device();
    const std::uint64_t low = device();
    return (high << 32u) ^ low;
  } catch (...) {
    // No entropy source on this device: the clock still differs from run to run.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
}

}  // namespace burrow
