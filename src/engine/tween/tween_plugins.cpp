/*
 * Turns the progress of a tween into values written through a setter. Capture reads the start
 * value and must run before Apply, which computes the value for one step from that start. Since
 * results are not built on the previous step, play can jump or run backwards without drift.
 */
#include "engine/tween/tween_plugins.hpp"

#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"

namespace burrow::detail {

QuaternionPlugin::QuaternionPlugin(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                   glm::quat end)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(glm::normalize(end)) {}

void QuaternionPlugin::Capture() {
  _start = glm::normalize(_getter());
}

void QuaternionPlugin::Apply(const TweenStep& step) {
  glm::quat value = Quaternion::SlerpUnclamped(_start, _end, step.Eased());
  if (step.increments > 0) {
    // Each finished loop adds the whole turn again.
    const glm::quat turn = _end * glm::inverse(_start);
    // Multiplying on the left applies the turn after the value: with a 90 degree turn and two
    // increments, 45 degrees becomes 225.
    for (int i = 0; i < step.increments; ++i) value = turn * value;
  }
  _setter(glm::normalize(value));
}

EulerPlugin::EulerPlugin(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                         glm::vec3 endEuler, bool beyond360)
    : _getter(std::move(getter)), _setter(std::move(setter)), _endEuler(endEuler), _beyond360(beyond360) {}

void EulerPlugin::Capture() {
  _startEuler = Quaternion::EulerAngles(_getter());
  if (_beyond360) {
    // The raw difference keeps full turns: from 0 to 720 the object spins twice.
    _change = _endEuler - _startEuler;
    return;
  }
  // Takes the short way on each axis: from 350 to 10 the change is 20, not -340.
  for (int i = 0; i < 3; ++i) _change[i] = Mathf::DeltaAngle(_startEuler[i], _endEuler[i]);
}

void EulerPlugin::Apply(const TweenStep& step) {
  const float f = step.Eased() + static_cast<float>(step.increments);
  _setter(Quaternion::Euler(_startEuler + _change * f));
}

AlphaPlugin::AlphaPlugin(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                         float endAlpha)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(endAlpha) {}

void AlphaPlugin::Capture() {
  _start = _getter().a;
}

void AlphaPlugin::Apply(const TweenStep& step) {
  // The colour is read afresh so that changes made elsewhere to red, green and blue survive; only
  // alpha comes from the tween.
  glm::vec4 colour = _getter();
  colour.a = _start + (_end - _start) * (step.Eased() + static_cast<float>(step.increments));
  _setter(colour);
}

WaypointPlugin::WaypointPlugin(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                               std::vector<glm::vec3> offsets, std::vector<float> shares)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _offsets(std::move(offsets)),
      _shares(std::move(shares)) {}

void WaypointPlugin::Capture() {
  _start = _getter();
}

void WaypointPlugin::Apply(const TweenStep& step) {
  if (_offsets.empty()) return;
  float left = step.position;
  glm::vec3 from(0.0f);
  for (size_t i = 0; i < _offsets.size(); ++i) {
    // Shares are fractions of the duration, one per offset. With shares 0.25 and 0.75 over 2 s,
    // position 0.8 uses up the first 0.5 s and lies 0.3 s into the second span of 1.5 s.
    const float span = _shares[i] * step.duration;
    const bool last = i + 1 == _offsets.size();
    if (left > span && !last) {
      left -= span;
      from = _offsets[i];
      continue;
    }
    const float f = step.Eased(std::min(left, span), span);
    // Offsets are measured from the captured start, not from the previous waypoint.
    _setter(_start + from + (_offsets[i] - from) * f);
    return;
  }
}

JumpPlugin::JumpPlugin(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 end, float power, int numJumps)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _power(power),
      _numJumps(numJumps < 1 ? 1 : numJumps) {}

void JumpPlugin::Capture() {
  _start = _getter();
}

void JumpPlugin::Apply(const TweenStep& step) {
  const float u = step.Eased();
  const glm::vec3 change = _end - _start;
  const glm::vec3 base = _start + change * static_cast<float>(step.increments);
  glm::vec3 value(base.x + change.x * u, 0.0f, base.z + change.z * u);
  // Height is eased once more, so it runs ahead of x and z: at u = 0.5 it has covered 0.75 of its
  // change.
  value.y = base.y + change.y * Easing::Evaluate(Ease::OutQuad, u, 1.0f);
  // Each jump rises out-quad and falls along the same curve played backwards: it slows into the top
  // and comes down fast, as a thrown body does.
  const int halves = _numJumps * 2;
  const float k = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(halves);
  // At u = 1, k equals halves, one past the last half. Staying in the last one gives s = 1,
  // flipped to 0, so the arc ends on the ground.
  const int half = std::min(static_cast<int>(k), halves - 1);
  float s = k - static_cast<float>(half);
  if (half % 2 == 1) s = 1.0f - s;
  value.y += _power * Easing::Evaluate(Ease::OutQuad, s, 1.0f);
  _setter(value);
}

}  // namespace burrow::detail
