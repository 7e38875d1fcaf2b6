#pragma once
// A (type, amount) pair: what an inventory holds of one type, one line of a price, a cost or a
// reward. The type is a resource id ("Scrap") or an item id.

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "game/saves/save_record.hpp"

namespace burrow {

class InventoryEntry {
 public:
  InventoryEntry() = default;
  InventoryEntry(std::string objectType, int32_t amount)
      : _objectType(std::move(objectType)), _amount(amount) {}

  const std::string& ObjectType() const { return _objectType; }
  int32_t Amount() const { return _amount; }

  // "[InventoryEntry type={0}, amount={1}]"
  std::string ToString() const;

  friend bool operator==(const InventoryEntry&, const InventoryEntry&) = default;

  // The members an entry is saved with inside a record (a price's remainder).
  static constexpr auto Members() {
    return std::tuple{JsonMember{"_objectType", &InventoryEntry::_objectType},
                      JsonMember{"_amount", &InventoryEntry::_amount}};
  }

 private:
  std::string _objectType;
  int32_t _amount = 0;
};

}  // namespace burrow

template <>
struct std::hash<burrow::InventoryEntry> {
  size_t operator()(const burrow::InventoryEntry& entry) const noexcept {
    const size_t type = std::hash<std::string>{}(entry.ObjectType());
    return type ^ (std::hash<int32_t>{}(entry.Amount()) + 0x9e3779b97f4a7c15ull + (type << 6) + (type >> 2));
  }
};
