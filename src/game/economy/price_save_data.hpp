#pragma once
// What remains to be paid of a saved price (a spend zone paid bit by bit).

#include <string>
#include <tuple>
#include <vector>

#include "game/economy/inventory_entry.hpp"
#include "game/saves/save_record.hpp"

namespace burrow {

struct PriceSaveData {
  std::string id;
  std::vector<InventoryEntry> currentPrice;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"id", &PriceSaveData::id},
                      JsonMember{"currentPrice", &PriceSaveData::currentPrice}};
  }
};

}  // namespace burrow
