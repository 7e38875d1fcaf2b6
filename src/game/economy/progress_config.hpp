#pragma once
// The player levels (one row per level number, 0 to Amount - 1) and the reward bundles they pay.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/config/config_table.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/inventory_entry_config_adapter.hpp"
#include "game/economy/progress_level_entry.hpp"

namespace burrow {

class ProgressConfig {
 public:
  ProgressConfig(ConfigTable<ProgressLevelEntry> levels, InventoryEntryConfigAdapter rewards)
      : _levels(std::move(levels)), _rewards(std::move(rewards)) {}

  // Reads both tables; nothing when either cannot be read (the reader logged why).
  static std::optional<ProgressConfig> Load(std::string_view progressUrl, std::string_view rewardsUrl);

  // Number of level rows; the highest level is Amount() - 1.
  int32_t Amount() const { return static_cast<int32_t>(_levels.Count()); }
  // The row of level `level`, or null (a gap in the table).
  const ProgressLevelEntry* GetLevel(int32_t level) const;
  // The bundle's entries; empty for an empty or unknown id.
  std::vector<InventoryEntry> GetRewards(std::string_view rewardsId) const;

  const ConfigTable<ProgressLevelEntry>& Levels() const { return _levels; }

 private:
  ConfigTable<ProgressLevelEntry> _levels;
  InventoryEntryConfigAdapter _rewards;
};

}  // namespace burrow
