#pragma once
// The scene object that owns game time's engine-side waiting: each of the time system's callbacks
// becomes one scheduler wait in game time, and a tick runs every second of game time while the
// controller is enabled.

#include <map>

#include "engine/scene/behaviour.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "game/time/i_time_controller.hpp"

namespace burrow {

class TimeController final : public Behaviour, public ITimeController {
 public:
  float GetTime() override;
  const FireHandler& GetFireTimeCallback() const override { return _fireTimeCallback; }
  void SetFireTimeCallback(FireHandler handler) override { _fireTimeCallback = std::move(handler); }
  void SetSecondTickCallback(TickHandler handler) override { _secondTickCallback = std::move(handler); }
  void RegisterCallback(TimeCallback& callback) override;
  void CancelCallback(TimeCallback& callback) override;

  // Waits running for the time system's callbacks.
  size_t WaitingCount() const { return _callbackDict.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Scheduler* GetScheduler() const;
  void WaitForNextSecond();

  int64_t _currentTick = -1;
  float _currentTime = -1.0f;
  FireHandler _fireTimeCallback;
  TickHandler _secondTickCallback;
  std::map<TimeCallback*, ScheduleHandle> _callbackDict;
  ScheduleHandle _secondTick;
};

}  // namespace burrow
