#pragma once
// The check of the shipped levels' attack holes against the tables: each hole's
// `_requiredPlayerLevel` is a level of the progress table, and each `_requiredUpgradeLevel` is at
// most what the "UndergroundLevel" stat reaches with every upgrade at its top level (else the hole
// never opens). One line per problem naming the level file, the object and the field; the problems
// join the progress and upgrade tables' entries.
//
//   ConfigCheckRegistry registry;
//   AddEconomyConfigChecks(registry);
//   AddUndergroundAttackLevelChecks(registry, ShippedLevelFiles(TextAssets::Root()));

#include <filesystem>
#include <string>
#include <vector>

#include "game/config/config_check.hpp"

namespace burrow {

struct UndergroundAttackCheckAddresses {
  std::string progress = "config/progress.csv";
  std::string upgrades = "config/upgrades.csv";
  std::string stats = "config/stats.csv";
};

void AddUndergroundAttackLevelChecks(ConfigCheckRegistry& registry,
                                     std::vector<std::filesystem::path> levelFiles,
                                     const UndergroundAttackCheckAddresses& addresses = {});

}  // namespace burrow
