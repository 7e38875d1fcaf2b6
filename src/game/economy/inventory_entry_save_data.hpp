#pragma once
// The saved form of one inventory line; inventories are saved as arrays of these.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct InventoryEntrySaveData {
  std::string objectType;
  int32_t amount = 0;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"objectType", &InventoryEntrySaveData::objectType},
                      JsonMember{"amount", &InventoryEntrySaveData::amount}};
  }

  friend bool operator==(const InventoryEntrySaveData&, const InventoryEntrySaveData&) = default;
};

}  // namespace burrow
