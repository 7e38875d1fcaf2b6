#pragma once
// The configuration check of the farms table: read and built as the level reads it, then each
// row's requiredItemId must be a row of the items table (one line per problem naming the table,
// the row's line and the column). The resource and the two stats are checked with the economy's
// tables.

#include <string>

#include "game/config/config_check.hpp"

namespace burrow {

struct FarmsConfigAddresses {
  std::string farms = "config/farms.csv";
  std::string items = "config/items.csv";
};

void AddFarmsConfigChecks(ConfigCheckRegistry& registry, const FarmsConfigAddresses& addresses = {});

}  // namespace burrow
