/*
 * Keeps one enemy's health and its dead and free flags as observables, and draws its speeds once
 * from the row's ranges. Damage lowers the health and raises the dead flag, Free marks the end of
 * the death sequence, and Revive winds all three back. Only the two flags are registered as
 * children, so observers of the model hear those, while health has to be observed on its own.
 */
#include "game/enemies/enemy_model.hpp"

#include <algorithm>
#include <limits>

namespace burrow {

EnemyModel::EnemyModel(const EnemyConfigEntry& config, IObservableValue<bool>& isKeyEnemy,
                       std::vector<ResourceDropConfigEntry> resourcesDrop,
                       std::vector<ItemDropConfigEntry> itemsDrop, Random& random)
    : _config(config),
      _resourcesDrop(std::move(resourcesDrop)),
      _itemsDrop(std::move(itemsDrop)),
      _regenRate(config.RegenRate()),
      _maxHealth(config.MaxHealth()),
      _isShowNotification(isKeyEnemy) {
  _health.Setup(_maxHealth);
  RegisterChildObservable(_isDead);
  RegisterChildObservable(_isFree);
  _wanderSpeed = random.Range(config.MinWanderSpeed(), config.MaxWanderSpeed());
  _chaseSpeed = random.Range(config.MinChaseSpeed(), config.MaxChaseSpeed());
  _chaseRadius = random.Range(config.MinChaseRadius(), config.MaxChaseRadius());
  _leashSpeed = random.Range(config.MinLeashSpeed(), config.MaxLeashSpeed());
  _fleeSpeed = random.Range(config.MinFleeSpeed(), config.MaxFleeSpeed());
}

// The child observables are members: their subscriptions go while they are alive.
EnemyModel::~EnemyModel() {
  Destroy();
}

void EnemyModel::Damage(float damageAmount, DamageSource source) {
  if (_isDead.Value()) return;
  _lastDamageSource = source;
  _health.Setup(_health.Value() - damageAmount);
  // In effect zero or less kills: with 5 health left, hits of 5 and of 8 both set the flag, and
  // the second leaves health at -3.
  if (_health.Value() <= std::numeric_limits<float>::denorm_min()) _isDead.Setup(true);
}

void EnemyModel::Regenerate(float deltaTime) {
  if (_regenRate <= 0.0f) return;
  const float health = _health.Value();
  // The cap applies to the sum: at 98 of 100 with a rate of 5, a step of one second gives 100, not
  // 103.
  if (health < _maxHealth) _health.Setup(std::min(health + _regenRate * deltaTime, _maxHealth));
}

void EnemyModel::Free() {
  _isFree.Setup(true);
}

void EnemyModel::Revive() {
  _health.Setup(_config.MaxHealth());
  _isFree.Setup(false);
  _isDead.Setup(false);
}

}  // namespace burrow
