/*
 * Derives a hole's lock from two sources and moves its dive between Idle and Underground,
 * publishing both, with the time left, as observable values.
 */
#include "game/underground_attack/underground_attack_hole_model.hpp"

namespace burrow {

UndergroundAttackHoleModel::UndergroundAttackHoleModel(const UndergroundAttackHoleConfig& config,
                                                       IAttributeCacheModel& attributeModel,
                                                       IPlayerLevelLockModel& playerLockModel)
    : _config(config), _attributeModel(attributeModel), _playerLockModel(playerLockModel) {
  Observe(static_cast<IObservable<IAttributeCacheModel>&>(_attributeModel),
          Callback<void(const IAttributeCacheModel&)>::Bind<&UndergroundAttackHoleModel::OnAttributesChanged>(
              this));
  Observe(_playerLockModel.IsUnlocked(),
          Callback<void(const bool&)>::Bind<&UndergroundAttackHoleModel::OnLockChanged>(this));
  CheckUnlock();
  _state.Setup(UndergroundAttackState::Idle);
  RegisterChildObservable(_timeLeft);
}

void UndergroundAttackHoleModel::StartAttack() {
  // The time is filled before the state changes, so whoever reacts to Underground reads a full
  // timer and not the last dive's remainder.
  _timeLeft.Setup(_config.AutoAttackTime());
  _state.Setup(UndergroundAttackState::Underground);
}

void UndergroundAttackHoleModel::FinishAttack() {
  _timeLeft.Setup(_config.AutoAttackTime());
  _state.Setup(UndergroundAttackState::Idle);
}

void UndergroundAttackHoleModel::Tick(float deltaTime) {
  if (_state.Value() != UndergroundAttackState::Underground) return;
  _timeLeft.Setup(_timeLeft.Value() - deltaTime);
  // The time may end slightly below zero: 0.01 left minus a 0.016 frame gives -0.006 and Idle. It
  // stays there until StartAttack or FinishAttack refills it.
  if (_timeLeft.Value() <= 0.0f) _state.Setup(UndergroundAttackState::Idle);
}

void UndergroundAttackHoleModel::CheckUnlock() {
  const float level = _attributeModel.CalculateStat(UNDERGROUND_ATTACK_UNLOCK_ATTRIBUTE, 0.0f);
  // Reaching the required level exactly is enough: with 2 required, a stat of 2 opens the hole if
  // the player lock is open too, and 1 keeps it shut.
  _isUnlocked.Setup(_playerLockModel.IsUnlocked().Value() &&
                    level >= static_cast<float>(_config.RequiredUpgradeLevel()));
}

}  // namespace burrow
