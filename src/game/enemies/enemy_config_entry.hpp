#pragma once
// One row of the enemy table: what one kind of enemy is (its prefab, whom it fights, its drops) and
// the numbers of its behaviours. The defaults apply when the table has no such column; an empty
// cell reads as 0. Which behaviours a row enables follows from these numbers (each behaviour's
// TryAddBehaviour says how).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"
#include "game/enemies/enemy_combat_type.hpp"

namespace burrow {

class EnemyConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = EnemyConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id},
                      CsvColumn{"prefabAddress", &R::_prefabAddress},
                      CsvColumn{"enemyCombatType", &R::_enemyCombatType},
                      CsvColumn{"xp", &R::_xp},
                      CsvColumn{"resourcesToDrop", &R::_resourcesToDrop},
                      CsvColumn{"itemsToDrop", &R::_itemsToDrop},
                      CsvColumn{"maxHealth", &R::_maxHealth},
                      CsvColumn{"regenRate", &R::_regenRate},
                      CsvColumn{"rotationSpeed", &R::_rotationSpeed},
                      CsvColumn{"minWanderSpeed", &R::_minWanderSpeed},
                      CsvColumn{"maxWanderSpeed", &R::_maxWanderSpeed},
                      CsvColumn{"minWanderRadius", &R::_minWanderRadius},
                      CsvColumn{"wanderRadius", &R::_wanderRadius},
                      CsvColumn{"minWanderTimer", &R::_minWanderTimer},
                      CsvColumn{"maxWanderTimer", &R::_maxWanderTimer},
                      CsvColumn{"minChaseRadius", &R::_minChaseRadius},
                      CsvColumn{"maxChaseRadius", &R::_maxChaseRadius},
                      CsvColumn{"minChaseSpeed", &R::_minChaseSpeed},
                      CsvColumn{"maxChaseSpeed", &R::_maxChaseSpeed},
                      CsvColumn{"meleeRadius", &R::_meleeRadius},
                      CsvColumn{"meleeDamageRadius", &R::_meleeDamageRadius},
                      CsvColumn{"meleeDamage", &R::_meleeDamage},
                      CsvColumn{"meleeSpeed", &R::_meleeSpeed},
                      CsvColumn{"rangedRadius", &R::_rangedRadius},
                      CsvColumn{"rangedThrowRadius", &R::_rangedThrowRadius},
                      CsvColumn{"rangedDamage", &R::_rangedDamage},
                      CsvColumn{"rangedSpeed", &R::_rangedSpeed},
                      CsvColumn{"rangedLandDelay", &R::_rangedLandDelay},
                      CsvColumn{"rangedPrediction", &R::_rangedPrediction},
                      CsvColumn{"rangedAoeRadius", &R::_rangedAoeRadius},
                      CsvColumn{"rangedPrefabAddress", &R::_rangedPrefabAddress},
                      CsvColumn{"leashCountdown", &R::_leashCountdown},
                      CsvColumn{"minLeashSpeed", &R::_minLeashSpeed},
                      CsvColumn{"maxLeashSpeed", &R::_maxLeashSpeed},
                      CsvColumn{"fleeStartRadius", &R::_fleeStartRadius},
                      CsvColumn{"fleeEndRadius", &R::_fleeEndRadius},
                      CsvColumn{"fleeStartDamage", &R::_fleeStartDamage},
                      CsvColumn{"minFleeSpeed", &R::_minFleeSpeed},
                      CsvColumn{"maxFleeSpeed", &R::_maxFleeSpeed}};
  }

  EnemyConfigEntry() = default;
  // For tests and tools: every number at its default.
  EnemyConfigEntry(std::string id, std::string prefabAddress, EnemyCombatType combatType);

  const std::string& Id() const override { return _id; }
  const std::string& PrefabAddress() const { return _prefabAddress; }
  const std::string& EnemyCombatTypeName() const { return _enemyCombatType; }
  // The combat type the row names, parsed once; nothing when the cell names no type (the enemies
  // configuration leaves such a row out).
  std::optional<burrow::EnemyCombatType> TryCombatType() const;
  // The parsed combat type; Foot for a row that names none.
  burrow::EnemyCombatType CombatType() const { return TryCombatType().value_or(EnemyCombatType::Foot); }
  int32_t Xp() const { return _xp; }
  const std::string& ResourcesToDrop() const { return _resourcesToDrop; }
  const std::string& ItemsToDrop() const { return _itemsToDrop; }
  float MaxHealth() const { return _maxHealth; }
  // Health per second; 0 or less: none.
  float RegenRate() const { return _regenRate; }
  // Slerp factor per second of every turn.
  float RotationSpeed() const { return _rotationSpeed; }
  float MinWanderSpeed() const { return _minWanderSpeed; }
  float MaxWanderSpeed() const { return _maxWanderSpeed; }
  float MinWanderRadius() const { return _minWanderRadius; }
  float WanderRadius() const { return _wanderRadius; }
  float MinWanderTimer() const { return _minWanderTimer; }
  float MaxWanderTimer() const { return _maxWanderTimer; }
  float MinChaseRadius() const { return _minChaseRadius; }
  float MaxChaseRadius() const { return _maxChaseRadius; }
  float MinChaseSpeed() const { return _minChaseSpeed; }
  float MaxChaseSpeed() const { return _maxChaseSpeed; }
  float MeleeRadius() const { return _meleeRadius; }
  float MeleeDamageRadius() const { return _meleeDamageRadius; }
  float MeleeDamage() const { return _meleeDamage; }
  // Seconds between two swings (one attack clip lasts this long).
  float MeleeSpeed() const { return _meleeSpeed; }
  float RangedRadius() const { return _rangedRadius; }
  float RangedThrowRadius() const { return _rangedThrowRadius; }
  float RangedDamage() const { return _rangedDamage; }
  // Seconds between two throws.
  float RangedSpeed() const { return _rangedSpeed; }
  // Seconds a shell flies.
  float RangedLandDelay() const { return _rangedLandDelay; }
  // 0..1 of the flight time the aim leads the target.
  float RangedPrediction() const { return _rangedPrediction; }
  float RangedAoeRadius() const { return _rangedAoeRadius; }
  const std::string& RangedPrefabAddress() const { return _rangedPrefabAddress; }
  // Seconds outside the leash circle before walking back; negative: never leashed.
  float LeashCountdown() const { return _leashCountdown; }
  float MinLeashSpeed() const { return _minLeashSpeed; }
  float MaxLeashSpeed() const { return _maxLeashSpeed; }
  float FleeStartRadius() const { return _fleeStartRadius; }
  float FleeEndRadius() const { return _fleeEndRadius; }
  // Damage taken before fleeing; 0 or less: flees unhurt.
  float FleeStartDamage() const { return _fleeStartDamage; }
  float MinFleeSpeed() const { return _minFleeSpeed; }
  float MaxFleeSpeed() const { return _maxFleeSpeed; }

  // Tests and tools set numbers by column name, as a table would; false for a column of another
  // type or none at all.
  bool SetNumber(std::string_view column, float value);

 private:
  std::string _id;
  std::string _prefabAddress;
  std::string _enemyCombatType;
  int32_t _xp = 0;
  std::string _resourcesToDrop;
  std::string _itemsToDrop;
  float _maxHealth = 100.0f;
  float _regenRate = 0.0f;
  float _rotationSpeed = 15.0f;
  float _minWanderSpeed = 0.5f;
  float _maxWanderSpeed = 0.5f;
  float _minWanderRadius = 5.0f;
  float _wanderRadius = 6.0f;
  float _minWanderTimer = 3.0f;
  float _maxWanderTimer = 5.0f;
  float _minChaseRadius = 20.0f;
  float _maxChaseRadius = 20.0f;
  float _minChaseSpeed = 3.0f;
  float _maxChaseSpeed = 3.0f;
  float _meleeRadius = 2.0f;
  float _meleeDamageRadius = 2.0f;
  float _meleeDamage = 10.0f;
  float _meleeSpeed = 1.0f;
  float _rangedRadius = 2.0f;
  float _rangedThrowRadius = 2.0f;
  float _rangedDamage = 10.0f;
  float _rangedSpeed = 1.0f;
  float _rangedLandDelay = 0.0f;
  float _rangedPrediction = 0.0f;
  float _rangedAoeRadius = 0.5f;
  std::string _rangedPrefabAddress;
  float _leashCountdown = 0.0f;
  float _minLeashSpeed = 4.0f;
  float _maxLeashSpeed = 4.0f;
  float _fleeStartRadius = 2.0f;
  float _fleeEndRadius = 2.0f;
  float _fleeStartDamage = 1.0f;
  float _minFleeSpeed = 3.0f;
  float _maxFleeSpeed = 3.0f;

  // The combat type parsed from its cell on first use (rows are read-only once loaded).
  mutable std::optional<std::optional<burrow::EnemyCombatType>> _parsedCombatType;
};

}  // namespace burrow
