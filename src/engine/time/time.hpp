#pragma once
// The clock of one running game: scaled and unscaled time, the fixed physics step and the frame count.
// The engine advances it once per frame; everything else reads it.

#include <cstdint>

namespace burrow {

class Time {
 public:
  // Length of one physics step in scaled seconds.
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame never advances the clock by more than this (a debugger pause must not replay minutes).
  static constexpr float kMaxRealDelta = 1.0f / 3.0f;

  // Scaled seconds since the start of the game, as of the current frame (inside a physics step: of
  // that step).
  double time() const { return _inFixedStep ? _fixedTime : _time; }
  // Scaled seconds of the current frame; 0 while the time scale is 0. Inside a physics step this is
  // the fixed step, as game code expects.
  float deltaTime() const { return _inFixedStep ? kFixedDeltaTime : _deltaTime; }
  double unscaledTime() const { return _unscaledTime; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  // Scaled time at the current physics step.
  double fixedTime() const { return _fixedTime; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  float timeScale() const { return _timeScale; }
  // Negative scales are treated as 0: time never runs backwards.
  void setTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
  int64_t frameCount() const { return _frameCount; }
  // Real (wall-clock-fed) seconds since start, never scaled and never capped.
  double realtimeSinceStartup() const { return _realtimeSinceStartup; }
  bool inFixedStep() const { return _inFixedStep; }

  // Engine only: starts a frame from the real delta fed by the caller.
  void BeginFrame(float realDelta);
  // Engine only: the number of fixed steps due this frame; wrap each in BeginFixedStep / EndFixedStep.
  int TakeDueFixedSteps();
  void BeginFixedStep();
  void EndFixedStep();

 private:
  double _time = 0.0;
  float _deltaTime = 0.0f;
  double _unscaledTime = 0.0;
  float _unscaledDeltaTime = 0.0f;
  double _fixedTime = 0.0;
  double _fixedAccumulator = 0.0;
  float _timeScale = 1.0f;
  int64_t _frameCount = 0;
  double _realtimeSinceStartup = 0.0;
  bool _inFixedStep = false;
};

}  // namespace burrow
