/*
 * Loads a level's quest and requirement tables, keeping a table that is absent apart from one that
 * fails to load.
 */
#include "game/quests/quests_config.hpp"

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"
#include "game/config/config_loader.hpp"

namespace burrow {
namespace {

// An absent table gives an empty one, which counts as success; only a failed read of a present
// table gives nullopt.
template <typename Row>
std::optional<ConfigTable<Row>> LoadTable(std::string_view address) {
  if (!TextAssets::Load(address)) {
    Debug::LogWarningF("QuestsConfig: there is no quest table `{0}`; the level has no quests from it",
                       address);
    return ConfigTable<Row>();
  }
  return ConfigLoader::LoadConfigTable<Row>(address);
}

}  // namespace

std::optional<QuestsConfig> QuestsConfig::Load(std::string_view questsUrl, std::string_view requirementsUrl) {
  auto quests = LoadTable<QuestConfigEntry>(questsUrl);
  // Nullopt here means a failed read, never an absent table.
  if (!quests) return std::nullopt;
  auto requirements = LoadTable<QuestRequirementConfigEntry>(requirementsUrl);
  if (!requirements) return std::nullopt;
  return QuestsConfig(std::move(*quests), std::move(*requirements));
}

}  // namespace burrow
