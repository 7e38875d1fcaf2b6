#pragma once
// The configuration check of the economy's tables: each table is read and built as at level start,
// its enumeration and JSON cells are checked row by row, and the tables are checked against each
// other. Every problem is one line naming the table, the row's line and the column:
// - every stat id a table names (columns ending in "Stat" of the heroes, harpoons and farms
//   tables) is a row of the stats table, and so are "WormVaultUnlock" and "UndergroundLevel";
// - every stat formula compiles; an attribute a formula reads that no upgrade sets, and an
//   attribute an upgrade sets that no formula reads, are warned about;
// - every resource id named by the upgrades, the rewards, the resource drops, the farms and the
//   resource items is a row of the resources table, which has "Scrap" and "Goo";
// - the progress levels run from 0 without gaps; a reward bundle that no rewards row has is
//   warned about.
// Tables of other subsystems that do not exist yet are skipped.
//
//   ConfigCheckRegistry registry;
//   AddEconomyConfigChecks(registry, EconomyConfigAddresses{});
//   return PrintConfigCheck(RunConfigCheck(registry, folder), std::cout);

#include <string>

#include "game/config/config_check.hpp"

namespace burrow {

// Where the tables are; the defaults are the level's default addresses.
struct EconomyConfigAddresses {
  std::string resources = "config/resources.csv";
  std::string items = "config/items.csv";
  std::string stats = "config/stats.csv";
  std::string upgrades = "config/upgrades.csv";
  std::string progress = "config/progress.csv";
  std::string rewards = "config/rewards.csv";
  // Tables of other subsystems that name stats and resources.
  std::string heroes = "config/heroes.csv";
  std::string harpoons = "config/harpoons.csv";
  std::string farms = "config/farms.csv";
  std::string resourceDrops = "config/resource_drops.csv";
};

// Adds one entry per economy table (resources, items, stats, upgrades, progress, rewards).
void AddEconomyConfigChecks(ConfigCheckRegistry& registry, const EconomyConfigAddresses& addresses = {});

}  // namespace burrow
