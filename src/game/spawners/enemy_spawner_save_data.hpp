#pragma once
// What one spawner keeps across a restart: the slots lost for good and, when its row says so, the
// pending respawn times as seconds still to wait (negative when already due), earliest first.
// Stored under "enemy_spawner_<Id>".

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/saves/save_record.hpp"

namespace burrow {

struct EnemySpawnerSaveData {
  int32_t permaKills = 0;
  std::vector<float> respawnTimes;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"permaKills", &EnemySpawnerSaveData::permaKills},
                      JsonMember{"respawnTimes", &EnemySpawnerSaveData::respawnTimes}};
  }
};

}  // namespace burrow
