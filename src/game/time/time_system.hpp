#pragma once
// Game logic's clock and one-shot timers: callbacks at absolute game times, by id, that can be moved
// or cancelled (optionally firing early). Time stands still while the game is paused, and so do the
// waits.

#include <map>
#include <memory>
#include <string>

#include "game/frame/base_game_system.hpp"
#include "game/time/i_time_controller.hpp"
#include "game/time/time_model.hpp"

namespace burrow {

class TimeSystem final : public BaseGameSystem {
 public:
  // The controller is a scene object that outlives the level's systems.
  explicit TimeSystem(ITimeController& timeController);

  ITimeModel& Model();
  float GetTime() { return _timeController->GetTime(); }

  // Schedules `callback` at the absolute game time; returns its id. A time already past fires at the
  // next frame.
  std::string RegisterCallback(float callbackTime, TimeCallback::Action callback);
  // Moves a pending callback to a new time (same id); an empty or unknown id does nothing.
  void RescheduleCallback(const std::string& id, float callbackTime);
  // Forgets a pending callback; with fireEarly it is called once, now. Empty or unknown ids do nothing.
  void CancelCallback(const std::string& id, bool fireEarly = false);
  bool HasCallback(const std::string& id) const { return _timedCallbacks.count(id) > 0; }

 protected:
  void OnClean() override;

 private:
  void OnCallbackDue(TimeCallback& callback);

  TimeModel* _model = nullptr;
  ITimeController* _timeController;
  std::map<std::string, std::unique_ptr<TimeCallback>> _timedCallbacks;
};

}  // namespace burrow
