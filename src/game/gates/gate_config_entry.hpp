#pragma once
// One row of the gates table: what a gate of the level waits for before it lets the player through.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class GateConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = GateConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id}, CsvColumn{"requiredItemId", &R::_requiredItemId},
                      CsvColumn{"requiredLevel", &R::_requiredLevel},
                      CsvColumn{"shouldRemainOpen", &R::_shouldRemainOpen}};
  }

  GateConfigEntry() = default;
  // For tests and tools.
  GateConfigEntry(std::string id, std::string requiredItemId, int32_t requiredLevel, bool shouldRemainOpen)
      : _id(std::move(id)),
        _requiredItemId(std::move(requiredItemId)),
        _requiredLevel(requiredLevel),
        _shouldRemainOpen(shouldRemainOpen) {}

  // The gate's scene id.
  const std::string& Id() const override { return _id; }
  // The item the player must hold; empty: none.
  const std::string& RequiredItemId() const { return _requiredItemId; }
  // The player level needed.
  int32_t RequiredLevel() const { return _requiredLevel; }
  // Opens once, for good (and stays open after a restart), instead of at every visit.
  bool ShouldRemainOpen() const { return _shouldRemainOpen; }

 private:
  std::string _id;
  std::string _requiredItemId;
  int32_t _requiredLevel = 0;
  bool _shouldRemainOpen = false;
};

}  // namespace burrow
