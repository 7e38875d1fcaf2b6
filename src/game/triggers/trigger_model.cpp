/*
 * Advances one stage per tick: wait, cooldown or run. A delay of 1 with ticks of 0.5 reads 0.5,
 * then 0, and the third tick runs.
 */
#include "game/triggers/trigger_model.hpp"

namespace burrow {

void TriggerModel::OnEnter() {
  _isOn = true;
  _delayTimer.Setup(_setting.TriggerDelay());
  _delayTimerNormalized.Setup(1.0f);
}

void TriggerModel::OnExit() {
  _isOn = false;
}

void TriggerModel::Tick(float deltaTime) {
  if (!_isOn) return;
  if (_delayTimer.Value() > 0.0f) {
    const float left = _delayTimer.Value() - deltaTime;
    // Not clamped: 0.25 left minus a 0.5 tick stores -0.25, which still counts as finished.
    _delayTimer.Setup(left);
    // A positive timer means a positive delay: the division is safe.
    _delayTimerNormalized.Setup(left / _setting.TriggerDelay());
    return;
  }
  if (_cooldownTimer.Value() > 0.0f) {
    _cooldownTimer.Setup(_cooldownTimer.Value() - deltaTime);
    return;
  }
  _runSignal.Notify();
  if (_setting.Continuous()) {
    _cooldownTimer.Setup(_setting.Cooldown());
  } else {
    _isOn = false;
  }
}

}  // namespace burrow
