#pragma once
// A farm's stock, exact (fractions included), kept across restarts.

#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct FarmSaveData {
  float currentResources = 0.0f;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"currentResources", &FarmSaveData::currentResources}};
  }
};

}  // namespace burrow
