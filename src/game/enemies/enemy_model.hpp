#pragma once
// The one implementation of IEnemyModel. A model lives as long as its spawner slot: a respawn
// revives the same model, so the speeds and chase radius drawn at construction never change while
// the level runs.

#include <vector>

#include "engine/random/random.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class EnemyModel final : public ObservableModel<IEnemyModel>, public IEnemyModel {
 public:
  // `config` and `isKeyEnemy` must outlive the model (the level's table and the spawner's flag).
  // The five speeds are drawn from `random` in the order wander, chase, chase radius, leash, flee.
  EnemyModel(const EnemyConfigEntry& config, IObservableValue<bool>& isKeyEnemy,
             std::vector<ResourceDropConfigEntry> resourcesDrop, std::vector<ItemDropConfigEntry> itemsDrop,
             Random& random = Random::Default());
  ~EnemyModel() override;

  const EnemyConfigEntry& Config() const override { return _config; }
  const std::vector<ItemDropConfigEntry>& ItemsDrop() const override { return _itemsDrop; }
  const std::vector<ResourceDropConfigEntry>& ResourcesDrop() const override { return _resourcesDrop; }
  IObservableValue<bool>& IsDead() override { return _isDead; }
  IObservableValue<float>& Health() override { return _health; }
  IObservableValue<bool>& IsFree() override { return _isFree; }
  IObservableValue<bool>& IsShowNotification() override { return _isShowNotification; }
  float WanderSpeed() const override { return _wanderSpeed; }
  float ChaseSpeed() const override { return _chaseSpeed; }
  float ChaseRadius() const override { return _chaseRadius; }
  float LeashSpeed() const override { return _leashSpeed; }
  float FleeSpeed() const override { return _fleeSpeed; }
  DamageSource LastDamageSource() const override { return _lastDamageSource; }

  void Damage(float damageAmount, DamageSource source) override;
  void Regenerate(float deltaTime) override;
  void Free() override;
  // Full health, then not free, then not dead: observers see a living enemy once both flags are down.
  void Revive();

 private:
  const EnemyConfigEntry& _config;
  std::vector<ResourceDropConfigEntry> _resourcesDrop;
  std::vector<ItemDropConfigEntry> _itemsDrop;
  ObservableValue<bool> _isDead{false};
  ObservableValue<float> _health{0.0f};
  float _regenRate = 0.0f;
  float _maxHealth = 0.0f;
  ObservableValue<bool> _isFree{false};
  IObservableValue<bool>& _isShowNotification;
  float _wanderSpeed = 0.0f;
  float _chaseSpeed = 0.0f;
  float _chaseRadius = 0.0f;
  float _leashSpeed = 0.0f;
  float _fleeSpeed = 0.0f;
  DamageSource _lastDamageSource = DamageSource::None;
};

}  // namespace burrow
