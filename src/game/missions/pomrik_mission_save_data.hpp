#pragma once
// Where the mission reports stand: what was told to the publisher is never told again.

#include <cstdint>
#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct PomrikMissionSaveData {
  int32_t currentMissionId = 1;
  int32_t currentMiniMissionId = 1;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"currentMissionId", &PomrikMissionSaveData::currentMissionId},
                      JsonMember{"currentMiniMissionId", &PomrikMissionSaveData::currentMiniMissionId}};
  }
};

}  // namespace burrow
