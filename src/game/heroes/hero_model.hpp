#pragma once
// The numbers of one actor the player controls, the hero or the worm, kept in step with the stats
// its heroes-table row names: bound to the attribute cache, it recomputes them all whenever the
// attributes change. Any change of maximum health heals to full. Movement is locked while any of
// three independent owners holds its lock: the camera navigation (hard), mounting (active) and the
// worm's underground attack (special).

#include <cstdint>
#include <string_view>

#include "game/heroes/hero_config_entry.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class IAttributeCacheModel;

class HeroModel final : public ObservableModel<IHeroModel>, public IHeroModel {
 public:
  // Every number starts at 0 and every lock open until SetAttributes.
  explicit HeroModel(HeroConfigEntry config);
  ~HeroModel() override;

  const HeroConfigEntry& Config() const { return _config; }

  IObservableValue<float>& MaxHealth() override { return _maxHealth; }
  IObservableValue<float>& Health() override { return _health; }
  IObservableValue<float>& MoveSpeed() override { return _moveSpeed; }
  IObservableValue<bool>& IsMovementLocked() override { return _isMovementLocked; }
  IObservableValue<int32_t>& CargoCapacity() override { return _cargoCapacity; }
  float AttackDamage() const override { return _attackDamage; }
  IObservableValue<float>& AttackRange() override { return _attackRange; }
  IObservableValue<float>& AttackSpeed() override { return _attackSpeed; }
  float SpecialRange() const override { return _specialRange; }
  float SpecialDamage() const override { return _specialDamage; }
  IObservableValue<float>& MagnetRadius() override { return _magnetRadius; }
  float MagnetSpeed() const override { return _magnetSpeed; }
  float DeathLootTimeOut() const override { return _deathLootTimeOut; }

  // Follows the cache from now on (every notification recomputes every stat) and computes once at
  // once. The cache must outlive the model's subscriptions (Destroy() undoes them).
  void SetAttributes(IAttributeCacheModel& attributeModel);

  // The camera navigation's lock, held by the heroes system.
  void SetHardMovementLock(bool locked);
  void SetActiveMovementLock(bool locked) override;
  void SetSpecialMovementLock(bool locked) override;
  void SetInSpecial(bool inSpecial) override;

  // Health = `value` clamped to 0..MaxHealth; returns the new health. A value that is not a number
  // counts as 0.
  float SetHealth(float value);
  void ResetHealthAndInventory() override;

 private:
  void OnAttributesChanged(const IAttributeCacheModel& attributes);
  void Recalculate();
  // The stat's value, 0 for an empty name; a value that is not finite (a formula dividing by 0)
  // is logged and counts as 0, so no number of the player's side is ever NaN or infinite.
  float Stat(const std::string& statName, std::string_view column) const;
  void UpdateMovementLock();

  HeroConfigEntry _config;
  IAttributeCacheModel* _attributes = nullptr;
  ObservableValue<float> _maxHealth{0.0f};
  ObservableValue<float> _health{0.0f};
  ObservableValue<float> _moveSpeed{0.0f};
  float _baseMoveSpeed = 0.0f;
  ObservableValue<bool> _isMovementLocked{false};
  bool _hardMovementLocked = false;
  bool _activeMovementLocked = false;
  bool _specialMovementLocked = false;
  ObservableValue<int32_t> _cargoCapacity{0};
  float _attackDamage = 0.0f;
  ObservableValue<float> _attackRange{0.0f};
  ObservableValue<float> _attackSpeed{0.0f};
  float _specialRange = 0.0f;
  float _specialDamage = 0.0f;
  float _specialMoveSpeed = 0.0f;
  ObservableValue<float> _magnetRadius{0.0f};
  float _magnetSpeed = 0.0f;
  float _deathLootTimeOut = 0.0f;
  bool _inSpecial = false;
};

}  // namespace burrow
