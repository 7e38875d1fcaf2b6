#pragma once
// The two quest tables of a level: the quests (in table order) and their requirement rows.

#include <optional>
#include <string_view>

#include "game/config/config_table.hpp"
#include "game/quests/quest_config_entry.hpp"
#include "game/quests/quest_requirement_config_entry.hpp"

namespace burrow {

class QuestsConfig {
 public:
  QuestsConfig() = default;
  QuestsConfig(ConfigTable<QuestConfigEntry> quests, ConfigTable<QuestRequirementConfigEntry> requirements)
      : _quests(std::move(quests)), _questsRequirements(std::move(requirements)) {}

  // Reads both tables. A level that ships no quest table plays without quests (one warning naming
  // the address); a table that is there but cannot be read stops the level start, as any table does.
  static std::optional<QuestsConfig> Load(std::string_view questsUrl, std::string_view requirementsUrl);

  const ConfigTable<QuestConfigEntry>& Quests() const { return _quests; }
  const ConfigTable<QuestRequirementConfigEntry>& QuestsRequirements() const { return _questsRequirements; }

 private:
  ConfigTable<QuestConfigEntry> _quests;
  ConfigTable<QuestRequirementConfigEntry> _questsRequirements;
};

}  // namespace burrow
