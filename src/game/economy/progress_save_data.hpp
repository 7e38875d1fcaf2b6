#pragma once
// The saved player level and experience. Only the experience is read back: the level always
// follows from it and the table.

#include <cstdint>
#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct ProgressSaveData {
  int32_t currentLevel = 0;
  int32_t xpAmount = 0;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"currentLevel", &ProgressSaveData::currentLevel},
                      JsonMember{"xpAmount", &ProgressSaveData::xpAmount}};
  }
};

}  // namespace burrow
