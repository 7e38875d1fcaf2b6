#pragma once
// The configuration check of the spawner table: read and built as at level start (so ids are
// unique), then row by row: the enemy id names a row of the enemy table, the slot count and the
// group size are above 0, and a respawn delay's lower bound is not above its upper bound. Each
// problem is one line naming the table, the row's line and the column.
//
//   ConfigCheckRegistry registry;
//   AddSpawnersConfigChecks(registry);
//   return PrintConfigCheck(RunConfigCheck(registry, folder), std::cout);

#include <string>

#include "game/config/config_check.hpp"

namespace burrow {

// Where the tables are; the defaults are the level's default addresses.
struct SpawnersConfigAddresses {
  std::string spawners = "config/spawners.csv";
  std::string enemies = "config/enemies.csv";
};

void AddSpawnersConfigChecks(ConfigCheckRegistry& registry, const SpawnersConfigAddresses& addresses = {});

}  // namespace burrow
