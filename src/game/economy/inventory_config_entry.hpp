#pragma once
// One line of a bundle table (the level rewards): several rows share a bundle id, each adding one
// (type, amount) to the bundle.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class InventoryConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    return std::tuple{CsvColumn{"id", &InventoryConfigEntry::_id},
                      CsvColumn{"type", &InventoryConfigEntry::_type},
                      CsvColumn{"amount", &InventoryConfigEntry::_amount}};
  }

  InventoryConfigEntry() = default;
  InventoryConfigEntry(std::string id, std::string type, int32_t amount)
      : _id(std::move(id)), _type(std::move(type)), _amount(amount) {}

  const std::string& Id() const override { return _id; }
  const std::string& Type() const { return _type; }
  int32_t Amount() const { return _amount; }

 private:
  std::string _id;
  std::string _type;
  int32_t _amount = 0;
};

}  // namespace burrow
