#include "game/heroes/hero_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/debug.hpp"
#include "engine/math/mathf.hpp"
#include "game/economy/i_attribute_cache_model.hpp"

namespace burrow {
namespace {

// Toward zero, as the stat is truncated; outside the integer range it saturates.
int32_t Truncated(float value) {
  constexpr float lowest = static_cast<float>(std::numeric_limits<int32_t>::lowest());
  constexpr float highest = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

}  // namespace

HeroModel::HeroModel(HeroConfigEntry config) : _config(std::move(config)) {}

HeroModel::~HeroModel() {
  // The subscription to the cache is undone while the model's members are still alive.
  Destroy();
}

void HeroModel::SetAttributes(IAttributeCacheModel& attributeModel) {
  _attributes = &attributeModel;
  Observe(static_cast<IObservable<IAttributeCacheModel>&>(attributeModel),
          Callback<void(const IAttributeCacheModel&)>::Bind<&HeroModel::OnAttributesChanged>(this), true);
}

void HeroModel::OnAttributesChanged(const IAttributeCacheModel&) {
  Recalculate();
}

float HeroModel::Stat(const std::string& statName, std::string_view column) const {
  if (_attributes == nullptr) return 0.0f;
  const float value = _attributes->CalculateStat(statName, 0.0f);
  if (std::isfinite(value)) return value;
  Debug::LogErrorF("HeroModel {0}: stat {1} of column {2} is {3}, using 0", _config.Id(), statName, column,
                   value);
  return 0.0f;
}

void HeroModel::Recalculate() {
  // Any change of the maximum heals to full; health is set first, so an observer of MaxHealth
  // already sees the full health. A maximum within rounding of the current one is no change.
  const float maxHealth = Stat(_config.MaxHealthStat(), "MaxHealthStat");
  if (!Mathf::Approximately(maxHealth, _maxHealth.Value())) {
    _health.Setup(maxHealth);
    _maxHealth.Setup(maxHealth);
  }

  // The special speed used here is the one of the previous computation: it is refreshed below.
  _baseMoveSpeed = Stat(_config.MoveSpeedStat(), "MoveSpeedStat");
  _moveSpeed.Setup(_inSpecial ? _specialMoveSpeed : _baseMoveSpeed);

  _cargoCapacity.Setup(Truncated(Stat(_config.CargoCapacityStat(), "CargoCapacityStat")));

  _attackDamage = Stat(_config.AttackDamageStat(), "AttackDamageStat");
  _attackRange.Setup(Stat(_config.AttackRangeStat(), "AttackRangeStat"));
  _attackSpeed.Setup(Stat(_config.AttackSpeedStat(), "AttackSpeedStat"));

  _specialDamage = Stat(_config.SpecialDamageStat(), "SpecialDamageStat");
  _specialRange = Stat(_config.SpecialRangeStat(), "SpecialRangeStat");
  _specialMoveSpeed = Stat(_config.SpecialSpeedStat(), "SpecialSpeedStat");

  _magnetRadius.Setup(Stat(_config.MagnetRadiusStat(), "MagnetRadiusStat"));
  _magnetSpeed = Stat(_config.MagnetSpeedStat(), "MagnetSpeedStat");
  _deathLootTimeOut = Stat(_config.DeathLootTimeoutStat(), "DeathLootTimeoutStat");
}

void HeroModel::SetHardMovementLock(bool locked) {
  _hardMovementLocked = locked;
  UpdateMovementLock();
}

void HeroModel::SetActiveMovementLock(bool locked) {
  _activeMovementLocked = locked;
  UpdateMovementLock();
}

void HeroModel::SetSpecialMovementLock(bool locked) {
  _specialMovementLocked = locked;
  UpdateMovementLock();
}

void HeroModel::UpdateMovementLock() {
  _isMovementLocked.Setup(_hardMovementLocked || _activeMovementLocked || _specialMovementLocked);
}

void HeroModel::SetInSpecial(bool inSpecial) {
  _inSpecial = inSpecial;
  _moveSpeed.Setup(_inSpecial ? _specialMoveSpeed : _baseMoveSpeed);
}

float HeroModel::SetHealth(float value) {
  if (std::isnan(value)) value = 0.0f;
  _health.Setup(std::clamp(value, 0.0f, std::max(0.0f, _maxHealth.Value())));
  return _health.Value();
}

void HeroModel::ResetHealthAndInventory() {
  _health.Setup(_maxHealth.Value());
}

}  // namespace burrow
