/*
 * Keeps stick steps sorted by time and feeds those that are due to the joystick, with _next
 * marking the border between fed and waiting steps.
 */
#include "engine/input/joystick_script.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.hpp"

namespace burrow {

JoystickScript& JoystickScript::Hold(double time, const glm::vec2& axes) {
  return AddStep({time, axes, true});
}

JoystickScript& JoystickScript::Release(double time) {
  return AddStep({time, glm::vec2(0.0f), false});
}

JoystickScript& JoystickScript::AddStep(const JoystickScriptStep& step) {
  // NaN compares false with everything and would break the sorted order that the search below
  // needs.
  if (std::isnan(step.time)) {
    Debug::LogWarning("JoystickScript: a step without a time was dropped");
    return *this;
  }
  // Finds the place after any steps of equal time, which keeps ties in writing order.
  auto at = std::upper_bound(_steps.begin(), _steps.end(), step.time,
                             [](double t, const JoystickScriptStep& s) { return t < s.time; });
  const auto firstUnfed = _steps.begin() + static_cast<std::ptrdiff_t>(_next);
  // A late step goes in at _next; placed earlier, it would be skipped and would shift an already
  // fed step into the waiting part, to be fed twice.
  if (at < firstUnfed) at = firstUnfed;
  _steps.insert(at, step);
  return *this;
}

void JoystickScript::Advance(double time, DynamicJoystick& joystick) {
  while (_next < _steps.size() && _steps[_next].time <= time) {
    const JoystickScriptStep& step = _steps[_next];
    joystick.SetHeldAxes(step.axes, step.held);
    ++_next;
  }
}

}  // namespace burrow
