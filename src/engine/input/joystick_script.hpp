#pragma once
// A timeline of stick input for headless runs and tests: from given times the stick is held at given
// axes or let go. Each frame the run advances the script to the current time, which feeds the
// joystick, then the joystick begins its frame.

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/dynamic_joystick.hpp"

namespace burrow {

struct JoystickScriptStep {
  double time = 0.0;  // seconds on the caller's clock (headless runs: unscaled time since start)
  glm::vec2 axes{0.0f};
  bool held = false;
};

class JoystickScript {
 public:
  // From `time` on the stick is held at `axes` (clamped as the joystick clamps them).
  JoystickScript& Hold(double time, const glm::vec2& axes);
  // From `time` on the stick is let go.
  JoystickScript& Release(double time);

  // Feeds the joystick, in time order, every step due at or before `time` that has not been fed yet;
  // steps at the same time keep the order they were written in, so a hold and a release in one frame
  // still make a release that frame. A step written for a time already fed comes at the next Advance.
  void Advance(double time, DynamicJoystick& joystick);
  // Starts the timeline over (nothing fed yet).
  void Rewind() { _next = 0; }

  const std::vector<JoystickScriptStep>& steps() const { return _steps; }
  bool finished() const { return _next >= _steps.size(); }

 private:
  JoystickScript& AddStep(const JoystickScriptStep& step);

  std::vector<JoystickScriptStep> _steps;  // by time, ties in writing order
  std::size_t _next = 0;                   // first step not fed yet
};

}  // namespace burrow
