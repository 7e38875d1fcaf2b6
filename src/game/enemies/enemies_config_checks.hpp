#pragma once
// The configuration check of the enemy table, read and built as at level start (so ids are unique),
// then row by row, one line per problem naming the table, the row's line and the column:
// - the combat type is one the game knows (else the enemy is left out);
// - the prefab, and the shell of a row that throws, are addresses the game has a prefab for;
// - resourcesToDrop and itemsToDrop name drop groups of the drop tables;
// - maxHealth is above 0, every min of a min/max pair is not above its max, and fleeEndRadius is
//   not below fleeStartRadius.
// The item-drop table gets one more look: a stack of an instantly applied item above 1 is a
// warning (one unit is applied, the rest lands in the inventory).
//
//   ConfigCheckRegistry registry;
//   AddLootConfigChecks(registry, isPrefab);
//   AddEnemiesConfigChecks(registry, isPrefab);
//   return PrintConfigCheck(RunConfigCheck(registry, folder), std::cout);

#include <string>

#include "game/config/config_check.hpp"
#include "game/loot/loot_config_checks.hpp"

namespace burrow {

// Where the tables are; the defaults are the level's default addresses.
struct EnemiesConfigAddresses {
  std::string enemies = "config/enemies.csv";
  std::string resourceDrops = "config/resource_drops.csv";
  std::string itemDrops = "config/item_drops.csv";
  std::string items = "config/items.csv";
};

// The instant-apply look extends the item-drop table's entry when there is one (add the loot
// checks first to keep that table counted once).
void AddEnemiesConfigChecks(ConfigCheckRegistry& registry, PrefabLookup isPrefab,
                            const EnemiesConfigAddresses& addresses = {});

}  // namespace burrow
