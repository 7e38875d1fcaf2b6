#pragma once
// Bundles of inventory entries read from a CSV table (rows id, type, amount; many rows per id),
// such as the reward paid at each player level.

#include <optional>
#include <string_view>
#include <vector>

#include "game/config/multi_config_table.hpp"
#include "game/economy/inventory_config_entry.hpp"
#include "game/economy/inventory_entry.hpp"

namespace burrow {

class InventoryEntryConfigAdapter {
 public:
  // An adapter without table: every bundle is empty.
  InventoryEntryConfigAdapter() = default;
  explicit InventoryEntryConfigAdapter(MultiConfigTable<InventoryConfigEntry> table)
      : _table(std::move(table)) {}

  // Reads the table at `address`. An empty address gives an adapter without table; a table that
  // cannot be read gives nothing (the reader logged why).
  static std::optional<InventoryEntryConfigAdapter> Load(std::string_view address);

  // The bundle's rows as entries, in table order; empty (never absent) when the id has none.
  std::vector<InventoryEntry> GetInventoryEntry(std::string_view id) const;

  bool HasTable() const { return _table.has_value(); }

 private:
  std::optional<MultiConfigTable<InventoryConfigEntry>> _table;
};

}  // namespace burrow
