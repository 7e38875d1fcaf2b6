#pragma once
// One row of the spawner table: which enemy a spawner's slots hold, how many slots it has, how soon
// and in what groups the dead come back (or that they never do), whether the pending respawn times
// survive a restart, and the quest that wakes the spawner.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class EnemySpawnerConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = EnemySpawnerConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id},
                      CsvColumn{"enemyId", &R::_enemyId},
                      CsvColumn{"totalEnemiesToSpawn", &R::_totalEnemiesToSpawn},
                      CsvColumn{"minRespawnTime", &R::_minRespawnTime},
                      CsvColumn{"maxRespawnTime", &R::_maxRespawnTime},
                      CsvColumn{"respawnGroupSize", &R::_respawnGroupSize},
                      CsvColumn{"respawnCooldown", &R::_respawnCooldown},
                      CsvColumn{"saveRespawnTimes", &R::_saveRespawnTimes},
                      CsvColumn{"activeQuestId", &R::_activeQuestId}};
  }

  EnemySpawnerConfigEntry() = default;
  // For tests and tools.
  EnemySpawnerConfigEntry(std::string id, std::string enemyId, int32_t totalEnemiesToSpawn,
                          float minRespawnTime, float maxRespawnTime, int32_t respawnGroupSize,
                          float respawnCooldown, bool saveRespawnTimes = false,
                          std::string activeQuestId = {})
      : _id(std::move(id)),
        _enemyId(std::move(enemyId)),
        _totalEnemiesToSpawn(totalEnemiesToSpawn),
        _minRespawnTime(minRespawnTime),
        _maxRespawnTime(maxRespawnTime),
        _respawnGroupSize(respawnGroupSize),
        _respawnCooldown(respawnCooldown),
        _saveRespawnTimes(saveRespawnTimes),
        _activeQuestId(std::move(activeQuestId)) {}

  const std::string& Id() const override { return _id; }
  // The enemy row every slot of the spawner uses.
  const std::string& EnemyId() const { return _enemyId; }
  // The number of slots; below 0 reads as none.
  int32_t TotalEnemiesToSpawn() const { return _totalEnemiesToSpawn; }
  // Seconds; when either bound is 0 or less a death is permanent.
  float MinRespawnTime() const { return _minRespawnTime; }
  float MaxRespawnTime() const { return _maxRespawnTime; }
  bool KillsArePermanent() const { return _minRespawnTime <= 0.0f || _maxRespawnTime <= 0.0f; }
  // The most enemies one spawn signal releases, as the table says (see GroupSize).
  int32_t RespawnGroupSize() const { return _respawnGroupSize; }
  // What the spawner uses: a group of less than one would never release anyone, so it is one.
  int32_t GroupSize() const { return _respawnGroupSize < 1 ? 1 : _respawnGroupSize; }
  // Seconds added to the spawner's cooldown after each spawn signal.
  float RespawnCooldown() const { return _respawnCooldown; }
  bool SaveRespawnTimes() const { return _saveRespawnTimes; }
  // Empty: the spawner is active from the start.
  const std::string& ActiveQuestId() const { return _activeQuestId; }

 private:
  std::string _id;
  std::string _enemyId;
  int32_t _totalEnemiesToSpawn = 0;
  float _minRespawnTime = 0.0f;
  float _maxRespawnTime = 0.0f;
  int32_t _respawnGroupSize = 0;
  float _respawnCooldown = 0.0f;
  bool _saveRespawnTimes = false;
  std::string _activeQuestId;
};

}  // namespace burrow
