#pragma once
// One row of the harpoons table: a kind of launcher the worm carries ("Harpoon" on its back,
// "Tentacle" at its head). Every stat column names the stat that gives one of its numbers (an
// empty name gives 0); IsUndergroundAttack says the launcher works during the underground attack
// instead of above ground.

#include <string>
#include <tuple>
#include <utility>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class HarpoonConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using H = HarpoonConfigEntry;
    return std::tuple{CsvColumn{"Id", &H::_id},
                      CsvColumn{"ConcurrentCountStat", &H::_concurrentCountStat},
                      CsvColumn{"MinRangeStat", &H::_minRangeStat},
                      CsvColumn{"MaxRangeStat", &H::_maxRangeStat},
                      CsvColumn{"DamageStat", &H::_damageStat},
                      CsvColumn{"DamageFrequencyStat", &H::_damageFrequencyStat},
                      CsvColumn{"PullVelocityStat", &H::_pullVelocityStat},
                      CsvColumn{"IsUndergroundAttack", &H::_isUndergroundAttack}};
  }

  HarpoonConfigEntry() = default;
  // For tests and tools: the stat names in column order.
  HarpoonConfigEntry(std::string id, std::string concurrentCountStat, std::string minRangeStat,
                     std::string maxRangeStat, std::string damageStat, std::string damageFrequencyStat,
                     std::string pullVelocityStat, bool isUndergroundAttack)
      : _id(std::move(id)),
        _concurrentCountStat(std::move(concurrentCountStat)),
        _minRangeStat(std::move(minRangeStat)),
        _maxRangeStat(std::move(maxRangeStat)),
        _damageStat(std::move(damageStat)),
        _damageFrequencyStat(std::move(damageFrequencyStat)),
        _pullVelocityStat(std::move(pullVelocityStat)),
        _isUndergroundAttack(isUndergroundAttack) {}

  const std::string& Id() const override { return _id; }
  // Number of hooks.
  const std::string& ConcurrentCountStat() const { return _concurrentCountStat; }
  // Nearest distance at which a new target may be hooked.
  const std::string& MinRangeStat() const { return _minRangeStat; }
  // Farthest distance at which a target may be hooked; also the range ring's radius.
  const std::string& MaxRangeStat() const { return _maxRangeStat; }
  // Damage per hit.
  const std::string& DamageStat() const { return _damageStat; }
  // Hits per second.
  const std::string& DamageFrequencyStat() const { return _damageFrequencyStat; }
  // Units per second a hooked enemy is pulled in.
  const std::string& PullVelocityStat() const { return _pullVelocityStat; }
  bool IsUndergroundAttack() const { return _isUndergroundAttack; }

 private:
  std::string _id;
  std::string _concurrentCountStat;
  std::string _minRangeStat;
  std::string _maxRangeStat;
  std::string _damageStat;
  std::string _damageFrequencyStat;
  std::string _pullVelocityStat;
  bool _isUndergroundAttack = false;
};

}  // namespace burrow
