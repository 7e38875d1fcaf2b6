/*
 * Loads a bundle table and copies the rows that share an id into inventory entries.
 */
#include "game/economy/inventory_entry_config_adapter.hpp"

#include "game/config/config_loader.hpp"

namespace burrow {

std::optional<InventoryEntryConfigAdapter> InventoryEntryConfigAdapter::Load(std::string_view address) {
  if (address.empty()) return InventoryEntryConfigAdapter();
  std::optional<MultiConfigTable<InventoryConfigEntry>> table =
      ConfigLoader::LoadMultiConfigTable<InventoryConfigEntry>(address);
  // A failed read must stay distinct from the empty address above, which yields a usable adapter.
  if (!table) return std::nullopt;
  return InventoryEntryConfigAdapter(std::move(*table));
}

std::vector<InventoryEntry> InventoryEntryConfigAdapter::GetInventoryEntry(std::string_view id) const {
  std::vector<InventoryEntry> entries;
  if (!_table) return entries;
  const std::vector<InventoryConfigEntry>* rows = _table->GetById(id);
  if (rows == nullptr) return entries;
  entries.reserve(rows->size());
  // Rows are not merged: 5 and 3 of one type give two entries, not one of 8.
  for (const InventoryConfigEntry& row : *rows) entries.emplace_back(row.Type(), row.Amount());
  return entries;
}

}  // namespace burrow
