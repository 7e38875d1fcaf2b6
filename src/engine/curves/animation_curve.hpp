#pragma once
// A designer-tuned 1D curve (easing of a jump, growth of a hole, the height profile of a harpoon rope):
// keys with a time, a value and in/out slopes, joined by cubic Hermite segments. Before the first key
// and after the last the curve holds the end value (clamped ends).

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

namespace burrow {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes in value units per time unit on the left (in) and right (out) side of the key. An
  // infinite out slope of a key (or in slope of the next key) makes the segment a step: it holds the
  // left key's value until the right key.
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time. Keys whose time or value is not finite, whose
  // slopes are NaN, or whose time is already taken are dropped with a warning.
  explicit AnimationCurve(const std::vector<Keyframe>& keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Smooth S-shape with flat ends between the two points.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // The same value from timeStart to timeEnd.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // The curve's value at a time. No keys: 0. One key: its value. Outside the keys' time span (and for
  // a NaN time, which counts as before the start) the nearest end key's value.
  float Evaluate(float time) const;

  // Inserts a key in time order and returns its index; nothing (and the curve unchanged) when a key
  // already has that time or the key is unusable (see the constructor).
  std::optional<std::size_t> AddKey(const Keyframe& key);
  // Removes the key at an index; an index past the end is ignored.
  void RemoveKey(std::size_t index);

  const std::vector<Keyframe>& keys() const { return _keys; }
  std::size_t length() const { return _keys.size(); }

 private:
  std::vector<Keyframe> _keys;  // strictly increasing times
};

}  // namespace burrow
