#pragma once
// The timing of one zone: entering starts the wait, leaving stops counting, and each tick counts
// the wait, then the cooldown, down before the action runs (once per visit, or every cooldown while
// the hero stays when continuous). A cooldown left from an earlier visit still has to run out.

#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/triggers/i_trigger_model.hpp"

namespace burrow {

class TriggerModel final : public ObservableModel<ITriggerModel>, public ITriggerModel {
 public:
  explicit TriggerModel(const TriggerSetting& setting) : _setting(setting) {}

  const TriggerSetting& Setting() const override { return _setting; }
  IObservable<>& RunSignal() override { return _runSignal; }
  IObservableValue<float>& DelayTimer() override { return _delayTimer; }
  IObservableValue<float>& DelayTimerNormalized() override { return _delayTimerNormalized; }
  IObservableValue<float>& CooldownTimer() override { return _cooldownTimer; }
  bool IsOn() const override { return _isOn; }

  void OnEnter();
  // The timers keep their values: a cooldown outlasts the visit.
  void OnExit();
  // `deltaTime` in seconds of game time.
  void Tick(float deltaTime);

 private:
  TriggerSetting _setting;
  Signal<> _runSignal;
  ObservableValue<float> _delayTimer{0.0f};
  ObservableValue<float> _delayTimerNormalized{0.0f};
  ObservableValue<float> _cooldownTimer{0.0f};
  bool _isOn = false;
};

}  // namespace burrow
