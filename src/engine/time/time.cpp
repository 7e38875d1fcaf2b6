/*
 * Turns the real delta of each frame into scaled and unscaled clocks, and banks scaled time that
 * TakeDueFixedSteps pays out as whole physics steps.
 */
#include "engine/time/time.hpp"

#include <algorithm>

namespace burrow {

void Time::BeginFrame(float realDelta) {
  const float real = std::max(realDelta, 0.0f);
  _realtimeSinceStartup += real;
  const float capped = std::min(real, kMaxRealDelta);
  _frameCount += 1;
  _unscaledDeltaTime = capped;
  _unscaledTime += capped;
  _deltaTime = capped * _timeScale;
  _time += _deltaTime;
  _fixedAccumulator += _deltaTime;
}

int Time::TakeDueFixedSteps() {
  // A small epsilon keeps 0.02 s frames from drifting into a missed step through rounding.
  constexpr double kEpsilon = 1e-9;
  int steps = 0;
  // From an empty bank, 0.05 s of scaled time gives two steps and leaves 0.01 s for later frames.
  while (_fixedAccumulator + kEpsilon >= kFixedDeltaTime) {
    _fixedAccumulator -= kFixedDeltaTime;
    ++steps;
  }
  if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;
  return steps;
}

void Time::BeginFixedStep() {
  _fixedTime += kFixedDeltaTime;
  _inFixedStep = true;
}

void Time::EndFixedStep() {
  _inFixedStep = false;
}

}  // namespace burrow
