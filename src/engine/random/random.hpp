#pragma once
// The game's one source of randomness. Every random draw (spawn rings, respawn delays, loot rolls,
// wander targets, ids) goes through a Random, so seeding it reproduces a run exactly. The generator is
// PCG32 (XSH-RR, 64-bit state) implemented here, and every draw is built from its 32-bit outputs with
// integer and correctly rounded float arithmetic only, so a seed gives the same numbers on every
// platform and standard library.
//
// Ranges: float ranges are closed, [min, max]. Integer ranges say which they are: RangeInclusive is
// closed, [min, max]; Range(int, int) excludes its max, [min, max), as game programmers expect from
// Range(0, count) picking an index.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace burrow {

class Random {
 public:
  // The seed Default() starts from, so tests and headless runs repeat without seeding. The game
  // reseeds the default instance from EntropySeed() at start-up when it is not replaying a seed.
  static constexpr std::uint64_t DEFAULT_SEED = 0x853c49e6748fea9bULL;
  static constexpr std::uint64_t DEFAULT_STREAM = 0xda3e39cb94b95bdbULL;

  Random() : Random(DEFAULT_SEED) {}
  explicit Random(std::uint64_t seed, std::uint64_t stream = DEFAULT_STREAM) { Seed(seed, stream); }

  // Restarts the sequence. Equal (seed, stream) pairs give equal sequences; different streams give
  // independent sequences for the same seed.
  void Seed(std::uint64_t seed, std::uint64_t stream = DEFAULT_STREAM);

  // The raw generator output, uniform over all 32-bit values.
  std::uint32_t NextUInt32();

  // Uniform in the closed range [0, 1] (24-bit resolution; both ends can occur).
  float Value01();

  // Uniform in the closed range [min, max]; the bounds may come in either order.
  float Range(float min, float max);

  // Uniform integer in [min, maxExclusive). Equal bounds return min; with min > maxExclusive the
  // bounds swap roles: the result lies in (maxExclusive, min].
  int Range(int min, int maxExclusive);

  // Uniform integer in the closed range [min, max]; the bounds may come in either order.
  int RangeInclusive(int min, int max);

  // Uniform over the disc of radius 1 (length <= 1).
  glm::vec2 InsideUnitCircle();
  // Uniform over the ball of radius 1 (length <= 1).
  glm::vec3 InsideUnitSphere();
  // Uniform over the sphere of radius 1 (length 1 up to float rounding).
  glm::vec3 OnUnitSphere();

  // The process-wide instance that game code draws from. Main thread only.
  static Random& Default();

  // A seed from the operating system's entropy source, for runs that should differ.
  static std::uint64_t EntropySeed();

 private:
  // Uniform in [0, bound) for 0 < bound <= 2^32, without modulo bias.
  std::uint32_t Below(std::uint64_t bound);
  // Uniform in [-1, 1].
  float Signed();

  std::uint64_t _state = 0;
  std::uint64_t _increment = 0;
};

}  // namespace burrow
