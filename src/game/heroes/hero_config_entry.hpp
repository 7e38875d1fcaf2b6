#pragma once
// One row of the heroes table: an actor the player controls (the hero, "Rider", or the worm he
// rides, "Worm") and, in every column after the first two, the name of the stat that gives one of
// its numbers. An empty stat name gives 0.

#include <string>
#include <string_view>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class HeroConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using H = HeroConfigEntry;
    return std::tuple{CsvColumn{"Id", &H::_id},
                      CsvColumn{"Type", &H::_type},
                      CsvColumn{"MaxHealthStat", &H::_maxHealthStat},
                      CsvColumn{"MoveSpeedStat", &H::_moveSpeedStat},
                      CsvColumn{"CargoCapacityStat", &H::_cargoCapacityStat},
                      CsvColumn{"AttackDamageStat", &H::_attackDamageStat},
                      CsvColumn{"AttackRangeStat", &H::_attackRangeStat},
                      CsvColumn{"AttackSpeedStat", &H::_attackSpeedStat},
                      CsvColumn{"SpecialDamageStat", &H::_specialDamageStat},
                      CsvColumn{"SpecialRangeStat", &H::_specialRangeStat},
                      CsvColumn{"SpecialSpeedStat", &H::_specialSpeedStat},
                      CsvColumn{"MagnetRadiusStat", &H::_magnetRadiusStat},
                      CsvColumn{"MagnetSpeedStat", &H::_magnetSpeedStat},
                      CsvColumn{"DeathLootTimeoutStat", &H::_deathLootTimeoutStat}};
  }

  // The rows the game reads.
  static constexpr const char* RIDER_ID = "Rider";
  static constexpr const char* WORM_ID = "Worm";

  HeroConfigEntry() = default;
  // For tests and tools: only the id; every stat name empty.
  explicit HeroConfigEntry(std::string id) : _id(std::move(id)) {}

  const std::string& Id() const override { return _id; }
  // Read with the table; no rule uses it.
  const std::string& Type() const { return _type; }
  const std::string& MaxHealthStat() const { return _maxHealthStat; }
  // Units per second at full joystick deflection.
  const std::string& MoveSpeedStat() const { return _moveSpeedStat; }
  const std::string& CargoCapacityStat() const { return _cargoCapacityStat; }
  // The hero's melee hit; the worm's ram.
  const std::string& AttackDamageStat() const { return _attackDamageStat; }
  const std::string& AttackRangeStat() const { return _attackRangeStat; }
  // The hero's melee animation speed.
  const std::string& AttackSpeedStat() const { return _attackSpeedStat; }
  // The worm's underground attack: its damage, its radius, and the speed it travels at meanwhile.
  const std::string& SpecialDamageStat() const { return _specialDamageStat; }
  const std::string& SpecialRangeStat() const { return _specialRangeStat; }
  const std::string& SpecialSpeedStat() const { return _specialSpeedStat; }
  const std::string& MagnetRadiusStat() const { return _magnetRadiusStat; }
  const std::string& MagnetSpeedStat() const { return _magnetSpeedStat; }
  // Seconds the drop left at the hero's death stays collectable.
  const std::string& DeathLootTimeoutStat() const { return _deathLootTimeoutStat; }

  // Fills one stat column by its column name (tests and tools); false when there is no such column.
  bool SetStat(std::string_view column, std::string statName);

 private:
  std::string _id;
  std::string _type;
  std::string _maxHealthStat;
  std::string _moveSpeedStat;
  std::string _cargoCapacityStat;
  std::string _attackDamageStat;
  std::string _attackRangeStat;
  std::string _attackSpeedStat;
  std::string _specialDamageStat;
  std::string _specialRangeStat;
  std::string _specialSpeedStat;
  std::string _magnetRadiusStat;
  std::string _magnetSpeedStat;
  std::string _deathLootTimeoutStat;
};

}  // namespace burrow
