#pragma once
// Internal to the tween library: how each kind of tween reads its start and writes its value. The
// tween store drives them; game code builds them through Tweens and the transform helpers.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/ease.hpp"

namespace burrow::detail {

// One evaluation: the position within the current loop (already turned round on a yoyo's way back),
// the loop's length, its ease, and how many whole changes incremental loops have added so far.
struct TweenStep {
  float position;
  float duration;
  Ease ease;
  float overshoot;
  float period;
  const EaseCurve* curve;  // set when ease is Custom
  int increments;

  float Eased(float time, float span) const {
    if (ease == Ease::Custom && curve != nullptr && *curve) {
      return (*curve)(span > 0.0f ? std::clamp(time / span, 0.0f, 1.0f) : 1.0f);
    }
    return Easing::Evaluate(ease, time, span, overshoot, period);
  }
  float Eased() const { return Eased(position, duration); }
};

class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  // Reads the start value; called once, when the tween starts (after its delay).
  virtual void Capture() = 0;
  virtual void Apply(const TweenStep& step) = 0;
};

// Start to end, linearly in the eased fraction (float, vec2, vec3, colour).
template <typename T>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}
  void Capture() override { _start = _getter(); }
  void Apply(const TweenStep& step) override {
    const T change = _end - _start;
    _setter(_start + change * (step.Eased() + static_cast<float>(step.increments)));
  }

 private:
  std::function<T()> _getter;
  std::function<void(T)> _setter;
  T _start{};
  T _end;
};

// One component of a vector (a move along X only, an anchored Y); the other components are read back
// every step, so whatever else moves them is kept.
template <typename V>
class AxisPlugin final : public TweenPlugin {
 public:
  AxisPlugin(std::function<V()> getter, std::function<void(V)> setter, int axis, float end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _axis(axis), _end(end) {}
  void Capture() override { _start = _getter()[_axis]; }
  void Apply(const TweenStep& step) override {
    V value = _getter();
    value[_axis] = _start + (_end - _start) * (step.Eased() + static_cast<float>(step.increments));
    _setter(value);
  }

 private:
  std::function<V()> _getter;
  std::function<void(V)> _setter;
  int _axis;
  float _start = 0.0f;
  float _end;
};

// Spherical interpolation between rotations (unclamped, so overshooting eases overshoot the turn).
class QuaternionPlugin final : public TweenPlugin {
 public:
  QuaternionPlugin(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat end);
  void Capture() override;
  void Apply(const TweenStep& step) override;

 private:
  std::function<glm::quat()> _getter;
  std::function<void(glm::quat)> _setter;
  glm::quat _start{1, 0, 0, 0};
  glm::quat _end;
};

// Euler angles in degrees, interpolated per component: Fast takes each angle the short way round,
// beyond 360 turns as many degrees as the numbers say (a spin of 720 turns twice).
class EulerPlugin final : public TweenPlugin {
 public:
  EulerPlugin(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::vec3 endEuler,
              bool beyond360);
  void Capture() override;
  void Apply(const TweenStep& step) override;

 private:
  std::function<glm::quat()> _getter;
  std::function<void(glm::quat)> _setter;
  glm::vec3 _endEuler;
  bool _beyond360;
  glm::vec3 _startEuler{0.0f};
  glm::vec3 _change{0.0f};
};

// The alpha of a colour; the colour's other channels are read back every step.
class AlphaPlugin final : public TweenPlugin {
 public:
  AlphaPlugin(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, float endAlpha);
  void Capture() override;
  void Apply(const TweenStep& step) override;

 private:
  std::function<glm::vec4()> _getter;
  std::function<void(glm::vec4)> _setter;
  float _start = 0.0f;
  float _end;
};

// Through a list of offsets from the start value, each reached in its share of the duration and eased
// on its own (punches and shakes; the last offset is 0, so the value comes home).
class WaypointPlugin final : public TweenPlugin {
 public:
  WaypointPlugin(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                 std::vector<glm::vec3> offsets, std::vector<float> shares);
  void Capture() override;
  void Apply(const TweenStep& step) override;

 private:
  std::function<glm::vec3()> _getter;
  std::function<void(glm::vec3)> _setter;
  std::vector<glm::vec3> _offsets;
  std::vector<float> _shares;  // fractions of the duration, summing to 1
  glm::vec3 _start{0.0f};
};

// Hops from the start to the end: horizontally straight, vertically the height change (out-quad) plus
// numJumps arcs of `power` (each up and down out-quad); the tween's ease drives the whole path.
class JumpPlugin final : public TweenPlugin {
 public:
  JumpPlugin(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
             float power, int numJumps);
  void Capture() override;
  void Apply(const TweenStep& step) override;

 private:
  std::function<glm::vec3()> _getter;
  std::function<void(glm::vec3)> _setter;
  glm::vec3 _end;
  float _power;
  int _numJumps;
  glm::vec3 _start{0.0f};
};

}  // namespace burrow::detail
