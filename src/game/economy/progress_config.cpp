/*
 * Joins the level table and the reward table, so that a level row's bundle id can be resolved to
 * inventory entries. Loading is all or nothing: the rewards are not read once the levels have
 * failed.
 */
#include "game/economy/progress_config.hpp"

#include <string>

#include "game/config/config_loader.hpp"

namespace burrow {

std::optional<ProgressConfig> ProgressConfig::Load(std::string_view progressUrl,
                                                   std::string_view rewardsUrl) {
  std::optional<ConfigTable<ProgressLevelEntry>> levels =
      ConfigLoader::LoadConfigTable<ProgressLevelEntry>(progressUrl);
  if (!levels) return std::nullopt;
  std::optional<InventoryEntryConfigAdapter> rewards = InventoryEntryConfigAdapter::Load(rewardsUrl);
  if (!rewards) return std::nullopt;
  return ProgressConfig(std::move(*levels), std::move(*rewards));
}

const ProgressLevelEntry* ProgressConfig::GetLevel(int32_t level) const {
  // Rows are keyed by decimal text, so level 7 is looked up as "7".
  return _levels.GetById(std::to_string(level));
}

std::vector<InventoryEntry> ProgressConfig::GetRewards(std::string_view rewardsId) const {
  if (rewardsId.empty()) return {};
  return _rewards.GetInventoryEntry(rewardsId);
}

}  // namespace burrow
