#pragma once
// One enemy as the rest of the game sees it: its row, the drops it carries, its health and the two
// flags of its life (dead: the fatal hit landed; free: the death sequence has ended), and the speeds
// drawn for it once. Observers of the model hear every change of IsDead and IsFree (not of Health).

#include <vector>

#include "game/enemies/damage_source.hpp"
#include "game/enemies/enemy_config_entry.hpp"
#include "game/loot/item_drop_config_entry.hpp"
#include "game/loot/resource_drop_config_entry.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IEnemyModel : public virtual IObservable<IEnemyModel> {
 public:
  virtual const EnemyConfigEntry& Config() const = 0;
  virtual const std::vector<ItemDropConfigEntry>& ItemsDrop() const = 0;
  virtual const std::vector<ResourceDropConfigEntry>& ResourcesDrop() const = 0;
  virtual IObservableValue<bool>& IsDead() = 0;
  // May go below 0 on the fatal hit.
  virtual IObservableValue<float>& Health() = 0;
  virtual IObservableValue<bool>& IsFree() = 0;
  // The spawner's key flag: while true the enemy shows a quest marker.
  virtual IObservableValue<bool>& IsShowNotification() = 0;
  virtual float WanderSpeed() const = 0;
  virtual float ChaseSpeed() const = 0;
  virtual float ChaseRadius() const = 0;
  virtual float LeashSpeed() const = 0;
  virtual float FleeSpeed() const = 0;
  virtual DamageSource LastDamageSource() const = 0;

  // Ignored once dead; a hit that leaves no health kills (health 0 counts as dead).
  virtual void Damage(float damageAmount, DamageSource source) = 0;
  // Heals by the row's rate × deltaTime, never above the maximum.
  virtual void Regenerate(float deltaTime) = 0;
  // The death sequence has ended: the enemy can go back to its pool.
  virtual void Free() = 0;

  // Plain reads for hot paths (behaviours run every physics step).
  bool Dead() { return IsDead().Value(); }
  bool Freed() { return IsFree().Value(); }
};

}  // namespace burrow
