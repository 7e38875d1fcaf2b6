#pragma once
// The scene side of game time: reads the engine's clock and owns the engine-side waits of the time
// system's callbacks, plus a tick every second of game time.

#include <functional>

#include "game/time/time_callback.hpp"

namespace burrow {

class ITimeController {
 public:
  using FireHandler = std::function<void(TimeCallback&)>;
  using TickHandler = std::function<void()>;

  virtual ~ITimeController() = default;
  // Scaled game seconds since start; every caller within one frame sees the same value.
  virtual float GetTime() = 0;
  // Called with a callback when its time has come.
  virtual const FireHandler& GetFireTimeCallback() const = 0;
  virtual void SetFireTimeCallback(FireHandler handler) = 0;
  // Called once per second of game time (replaces any earlier handler).
  virtual void SetSecondTickCallback(TickHandler handler) = 0;
  // Starts waiting for the callback (which must stay alive until it fires or is cancelled). A
  // callback is never registered again while its wait runs.
  virtual void RegisterCallback(TimeCallback& callback) = 0;
  virtual void CancelCallback(TimeCallback& callback) = 0;
};

}  // namespace burrow
