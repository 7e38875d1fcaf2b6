#pragma once
// The saved form of one inventory line; inventories are saved as arrays of these.

#include <cstdint>
#include <string>

namespace burrow {

struct InventoryEntrySaveData {
  std::string objectType;
  int32_t amount = 0;

  friend bool operator==(const InventoryEntrySaveData&, const InventoryEntrySaveData&) = default;
};

}  // namespace burrow
