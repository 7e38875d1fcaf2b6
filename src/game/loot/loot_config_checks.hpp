#pragma once
// The configuration check of the drop tables (resource drops and item drops): each is read and
// built as the level reads it, then every row is checked, one line per problem naming the table,
// the row's line and the column:
// - the amount is above 0 (a stack of nothing);
// - the loot prefab is an address the game has a prefab for (else the stack is lost);
// - an item drop's item is a row of the items table;
// - minTimeToCollect is not above maxTimeToCollect (warning: the longer one is ignored).
// The resource of a resource drop is checked with the resources table (economy checks).
//
//   ConfigCheckRegistry registry;
//   AddLootConfigChecks(registry, [&assets](std::string_view a) { return assets.HasPrefab(a); });
//   return PrintConfigCheck(RunConfigCheck(registry, folder), std::cout);

#include <functional>
#include <string>
#include <string_view>

#include "game/config/config_check.hpp"

namespace burrow {

// Where the tables are; the defaults are the level's default addresses.
struct LootConfigAddresses {
  std::string resourceDrops = "config/resource_drops.csv";
  std::string itemDrops = "config/item_drops.csv";
  std::string items = "config/items.csv";
};

// Whether the game has a prefab at that address (Assets::HasPrefab once the level's prefabs are
// registered).
using PrefabLookup = std::function<bool(std::string_view address)>;

void AddLootConfigChecks(ConfigCheckRegistry& registry, PrefabLookup isPrefab,
                         const LootConfigAddresses& addresses = {});

}  // namespace burrow
