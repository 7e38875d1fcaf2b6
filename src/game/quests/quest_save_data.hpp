#pragma once
// What a quest keeps across runs; whether it is available or complete is derived again at load.

#include <cstdint>
#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct QuestSaveData {
  int32_t currentAmount = 0;
  bool isCollected = false;
  bool isStarted = false;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"currentAmount", &QuestSaveData::currentAmount},
                      JsonMember{"isCollected", &QuestSaveData::isCollected},
                      JsonMember{"isStarted", &QuestSaveData::isStarted}};
  }
};

}  // namespace burrow
