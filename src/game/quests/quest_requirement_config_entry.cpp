/*
 * Resolves a requirement row to the id it counts; the view returned points into the row's own
 * string, so the row must outlive it.
 */
#include "game/quests/quest_requirement_config_entry.hpp"

#include "engine/log/debug.hpp"

namespace burrow {

std::optional<std::string_view> QuestRequirementConfigEntry::GetRequiredEntityId() const {
  if (IsEnemy()) return _requiredEnemyType;
  if (IsResource()) return _requiredResourceType;
  if (IsItem()) return _requiredItemType;
  Debug::LogWarning("QuestRequirementConfigEntry.GetRequiredEntityId: requirement id " + _id +
                    " has unknown requirement type!");
  return std::nullopt;
}

}  // namespace burrow
