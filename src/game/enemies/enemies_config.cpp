/*
 * Loads a level's enemy table and its two drop tables into one object. The enemy rows are read
 * raw, filtered by combat type and only then built into a table by id, and a failure in reading or
 * building gives no config at all. The drop tables come last and cannot fail the load: each falls
 * back to an empty table.
 */
#include "game/enemies/enemies_config.hpp"

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"
#include "game/config/config_error.hpp"
#include "game/config/config_loader.hpp"

namespace burrow {
namespace {

// A drop table the level does not ship yet is one warning; one that is there but broken is reported
// as any table is (by line and column), and drops nothing either.
template <typename Row>
MultiConfigTable<Row> LoadDropTable(std::string_view address) {
  // Asked before parsing, so that an absent table gives one warning and never reaches the loader.
  if (!TextAssets::Load(address)) {
    Debug::LogWarningF("EnemiesConfig: there is no drop table `{0}`; enemies drop nothing from it", address);
    return MultiConfigTable<Row>();
  }
  if (std::optional<MultiConfigTable<Row>> table = ConfigLoader::LoadMultiConfigTable<Row>(address))
    return std::move(*table);
  return MultiConfigTable<Row>();
}

}  // namespace

EnemiesConfig::EnemiesConfig(ConfigTable<EnemyConfigEntry> enemies,
                             MultiConfigTable<ResourceDropConfigEntry> resourcesDrop,
                             MultiConfigTable<ItemDropConfigEntry> itemsDrop)
    : _enemies(std::move(enemies)),
      _resourcesDrop(std::move(resourcesDrop)),
      _itemsDrop(std::move(itemsDrop)) {}

std::optional<EnemiesConfig> EnemiesConfig::Load(std::string_view enemiesUrl,
                                                 std::string_view resourcesDropUrl,
                                                 std::string_view itemsDropUrl) {
  std::optional<std::vector<EnemyConfigEntry>> rows = ConfigLoader::LoadRows<EnemyConfigEntry>(enemiesUrl);
  // Returns before the drop tables are read, so a failed enemy table brings no drop warnings with
  // it.
  if (!rows) return std::nullopt;
  std::optional<ConfigTable<EnemyConfigEntry>> enemies;
  try {
    // Filtering comes first, so a row that is left out takes no part in building the table. A
    // ConfigError thrown while building is logged under the table's address and ends the load
    // instead of escaping to the caller.
    enemies.emplace(KeepKnownCombatTypes(std::move(*rows), enemiesUrl));
  } catch (const ConfigError& error) {
    Debug::LogErrorF("{0}: error: {1}", enemiesUrl, error.what());
    return std::nullopt;
  }
  MultiConfigTable<ResourceDropConfigEntry> resourcesDrop =
      LoadDropTable<ResourceDropConfigEntry>(resourcesDropUrl);
  MultiConfigTable<ItemDropConfigEntry> itemsDrop = LoadDropTable<ItemDropConfigEntry>(itemsDropUrl);
  return EnemiesConfig(std::move(*enemies), std::move(resourcesDrop), std::move(itemsDrop));
}

std::vector<EnemyConfigEntry> EnemiesConfig::KeepKnownCombatTypes(std::vector<EnemyConfigEntry> rows,
                                                                  std::string_view address) {
  std::vector<EnemyConfigEntry> kept;
  kept.reserve(rows.size());
  for (EnemyConfigEntry& row : rows) {
    // The row is moved from only after this test, so its id and type name are still intact for the
    // message. The kept rows stay in their order.
    if (!row.TryCombatType()) {
      Debug::LogErrorF(
          "{0}: error: row '{1}', column enemyCombatType: '{2}' is neither Foot nor Horde; "
          "the enemy is left out",
          address, row.Id(), row.EnemyCombatTypeName());
      continue;
    }
    kept.push_back(std::move(row));
  }
  return kept;
}

}  // namespace burrow
