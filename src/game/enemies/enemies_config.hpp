#pragma once
// The enemy tables of a level: the enemies by id, and the resource- and item-drop groups their rows
// name. Loaded once at level start.

#include <optional>
#include <string_view>
#include <vector>

#include "game/config/config_table.hpp"
#include "game/config/multi_config_table.hpp"
#include "game/enemies/enemy_config_entry.hpp"
#include "game/loot/item_drop_config_entry.hpp"
#include "game/loot/resource_drop_config_entry.hpp"

namespace burrow {

class EnemiesConfig {
 public:
  EnemiesConfig() = default;
  EnemiesConfig(ConfigTable<EnemyConfigEntry> enemies,
                MultiConfigTable<ResourceDropConfigEntry> resourcesDrop,
                MultiConfigTable<ItemDropConfigEntry> itemsDrop);

  // Reads the three tables. The enemy table is required: nothing when it cannot be read (the level
  // does not start, as for any table). A row whose combat type names no type is logged with the
  // table, row and column and left out. A drop table that cannot be read gives empty drops after one
  // warning naming it: enemies then drop nothing, and the level plays on.
  static std::optional<EnemiesConfig> Load(std::string_view enemiesUrl, std::string_view resourcesDropUrl,
                                           std::string_view itemsDropUrl);
  // The rows that may take part: those with a combat type the game knows (the others logged).
  static std::vector<EnemyConfigEntry> KeepKnownCombatTypes(std::vector<EnemyConfigEntry> rows,
                                                            std::string_view address);

  const ConfigTable<EnemyConfigEntry>& Enemies() const { return _enemies; }
  const MultiConfigTable<ResourceDropConfigEntry>& ResourcesDrop() const { return _resourcesDrop; }
  const MultiConfigTable<ItemDropConfigEntry>& ItemsDrop() const { return _itemsDrop; }

 private:
  ConfigTable<EnemyConfigEntry> _enemies;
  MultiConfigTable<ResourceDropConfigEntry> _resourcesDrop;
  MultiConfigTable<ItemDropConfigEntry> _itemsDrop;
};

}  // namespace burrow
