/*
 * Maps the time elapsed in a step to the fraction of the change to apply. Evaluate first reduces
 * time to a normalised t within 0..1, then picks a formula by ease; bounce and elastic have
 * helpers that rely on that range. Nothing is stored between calls, so equal arguments give equal
 * results.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

namespace burrow::Easing {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, each shifted to its own low point; the added constants are
// the heights of those points. At t = 0.5 the second one applies: t becomes about -0.045 and the
// result about 0.766.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// t is normalised; the period is in seconds of a step `duration` long, as designers tune it.
float OutElastic(float t, float duration, float amplitude, float period) {
  // The ends are returned exactly, because the decaying sine is not quite gone at t = 1.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (period <= 0.0f) period = duration * 0.3f;
  if (period <= 0.0f) return 1.0f;
  float shift;
  // Either shift makes the sine start at -1 / amplitude, so the curve leaves from 0; asin needs an
  // amplitude of at least 1.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    shift = period / 4.0f;
  } else {
    shift = period / kTwoPi * std::asin(1.0f / amplitude);
  }
  return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * duration - shift) * kTwoPi / period) + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
  // Written as a negation so that a NaN duration also counts as finished.
  if (!(duration > 0.0f)) return 1.0f;
  float t = time / duration;
  if (!(t > 0.0f)) t = 0.0f;  // also NaN
  if (t > 1.0f) t = 1.0f;
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
    case Ease::Custom:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      // Each half covers half the change: t = 0.25 doubles to 0.5 and gives 0.125.
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t;
      t -= 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1.0f;
      return t * t * t + 1.0f;
    case Ease::InOutCubic:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1.0f;
      return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InBack:
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
      t -= 1.0f;
      return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((k + 1.0f) * t - k));
      t -= 2.0f;
      return 0.5f * (t * t * ((k + 1.0f) * t + k) + 2.0f);
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return OutElastic(t, duration, s, period);
  }
  return t;
}

}  // namespace burrow::Easing
