/*
 * Keeps keyframes sorted by time and samples the cubic between the two that surround a given time.
 * Constructors and presets add their keys through AddKey, which refuses duplicates and unusable
 * values. Evaluate depends on that: its binary search needs the order, and Hermite divides by a
 * span that must not be zero.
 */
#include "engine/curves/animation_curve.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

// Infinite slopes pass, because Evaluate reads them as steps.
bool IsUsable(const Keyframe& key) {
  return std::isfinite(key.time) && std::isfinite(key.value) && !std::isnan(key.inTangent) &&
         !std::isnan(key.outTangent);
}

float Slope(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Linear with equal times gets flat slopes instead of a division by zero; AddKey then refuses
  // its second key.
  if (span == 0.0f) return 0.0f;
  return (valueEnd - valueStart) / span;
}

// Slopes are per time unit, so they are multiplied by the span to match s, which runs from 0 to 1.
// Keys (0, 0) and (2, 4) with slopes of 2, sampled at time 1, give 0 + 0.5 + 2 - 0.5 = 2, on the
// straight line.
float Hermite(const Keyframe& left, const Keyframe& right, float time) {
  const float span = right.time - left.time;
  const float s = (time - left.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * left.value + h10 * span * left.outTangent + h01 * right.value + h11 * span * right.inTangent;
}

// Presets made with the same start and end time collapse to one key without complaint: a zero-length
// easing is a legitimate tuning choice.
AnimationCurve TwoKeys(const Keyframe& a, const Keyframe& b) {
  AnimationCurve curve;
  curve.AddKey(a);
  curve.AddKey(b);
  return curve;
}

}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  for (const Keyframe& key : keys) {
    if (!AddKey(key)) {
      Debug::LogWarningF("AnimationCurve: key at time {0} with value {1} dropped (duplicate or not finite)",
                         key.time, key.value);
    }
  }
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float slope = Slope(timeStart, valueStart, timeEnd, valueEnd);
  return TwoKeys({timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return TwoKeys({timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return TwoKeys({timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f});
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  const Keyframe& first = _keys.front();
  if (!(time > first.time)) return first.value;  // also NaN
  const Keyframe& last = _keys.back();
  if (time >= last.time) return last.value;

  // The end checks leave a time strictly inside the span, so there is a key on both sides. A time
  // equal to a key's makes that key the left one, so a step takes its new value exactly there.
  const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& r = *right;
  const Keyframe& l = *(right - 1);
  // Must come before Hermite, where an infinite slope times a zero weight would give NaN.
  if (std::isinf(l.outTangent) || std::isinf(r.inTangent)) return l.value;
  return Hermite(l, r, time);
}

std::optional<std::size_t> AnimationCurve::AddKey(const Keyframe& key) {
  if (!IsUsable(key)) return std::nullopt;
  const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  // The search stops at the first key not earlier than the new one, so a duplicate time can only
  // be here.
  if (at != _keys.end() && at->time == key.time) return std::nullopt;
  const auto inserted = _keys.insert(at, key);
  return static_cast<std::size_t>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(std::size_t index) {
  if (index >= _keys.size()) return;
  _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace burrow
