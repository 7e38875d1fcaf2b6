#pragma once
// Whether a gate that opens for good has opened.

#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct GateSaveData {
  bool isOpen = false;

  static constexpr auto Members() { return std::tuple{JsonMember{"isOpen", &GateSaveData::isOpen}}; }
};

}  // namespace burrow
