#pragma once
// A zone's timing as its views read it: the wait before the first run, counted down and as a
// share of the whole wait, and the signal each run raises.

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/triggers/trigger_setting.hpp"

namespace burrow {

class ITriggerModel : public virtual IObservable<ITriggerModel> {
 public:
  virtual const TriggerSetting& Setting() const = 0;
  // Raised at every run of the zone's action.
  virtual IObservable<>& RunSignal() = 0;
  // Seconds left before the first run of this visit.
  virtual IObservableValue<float>& DelayTimer() = 0;
  // DelayTimer over the whole wait: 1 on entering, about 0 once the action runs.
  virtual IObservableValue<float>& DelayTimerNormalized() = 0;
  // Seconds left before a continuous zone runs again.
  virtual IObservableValue<float>& CooldownTimer() = 0;
  // Whether the hero's visit is still counting towards a run.
  virtual bool IsOn() const = 0;

 protected:
  ITriggerModel() = default;
};

}  // namespace burrow
