/*
 * Gives the codec a small set of plain structs that cover its member kinds: strings, booleans,
 * integers of both widths, floats, an enum, lists and nested records. Each struct lists its
 * members in Members(), and comparison is defaulted so tests can check whole records at once.
 */
#pragma once
// Save records shaped like the game's, for the codec and save system tests.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/saves/save_record.hpp"

namespace burrow::test {

struct QuestSaveData {
  std::string id;
  int32_t progress = 0;
  bool isCompleted = false;
  float timer = 0.0f;
  // Pairs each JSON name with a pointer to member. The order here is the order in the text, and a
  // member left out would not be saved.
  static constexpr auto Members() {
    return std::tuple{JsonMember{"id", &QuestSaveData::id}, JsonMember{"progress", &QuestSaveData::progress},
                      JsonMember{"isCompleted", &QuestSaveData::isCompleted},
                      JsonMember{"timer", &QuestSaveData::timer}};
  }
  bool operator==(const QuestSaveData&) const = default;
};

struct InventoryEntrySaveData {
  std::string type;
  int32_t amount = 0;
  static constexpr auto Members() {
    return std::tuple{JsonMember{"type", &InventoryEntrySaveData::type},
                      JsonMember{"amount", &InventoryEntrySaveData::amount}};
  }
  bool operator==(const InventoryEntrySaveData&) const = default;
};

// The gap at 1 makes a value distinguishable from a position.
enum class SpawnerState { Idle = 0, Waiting = 2 };

struct SpawnerSaveData {
  int64_t lastSpawnTime = 0;
  double ratio = 0.0;
  SpawnerState state = SpawnerState::Idle;
  std::vector<int32_t> alive;
  std::vector<InventoryEntrySaveData> drops;
  InventoryEntrySaveData best;
  static constexpr auto Members() {
    return std::tuple{JsonMember{"lastSpawnTime", &SpawnerSaveData::lastSpawnTime},
                      JsonMember{"ratio", &SpawnerSaveData::ratio},
                      JsonMember{"state", &SpawnerSaveData::state},
                      JsonMember{"alive", &SpawnerSaveData::alive},
                      JsonMember{"drops", &SpawnerSaveData::drops},
                      JsonMember{"best", &SpawnerSaveData::best}};
  }
  bool operator==(const SpawnerSaveData&) const = default;
};

}  // namespace burrow::test
