#pragma once
// The saved position of one upgrade on its ladder of rows.

#include <cstdint>
#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct UpgradeLevelSaveData {
  int32_t level = 0;

  static constexpr auto Members() { return std::tuple{JsonMember{"level", &UpgradeLevelSaveData::level}}; }
};

}  // namespace burrow
