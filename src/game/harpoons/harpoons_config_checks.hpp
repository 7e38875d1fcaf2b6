#pragma once
// The configuration check of the harpoons table: read and built as at level start, and every
// harpoon launcher the given levels place names one of its rows (else that launcher has no hooks).
// A launcher is found either inside a prefab the level places (the worm carries two: the prefab's
// own row, which a level cannot change) or as an object of the level with its own
// HarpoonController._modelId. One line per problem naming the level file, the object and the field.
//
//   ConfigCheckRegistry registry;
//   AddHarpoonsConfigChecks(registry, ShippedLevelFiles(TextAssets::Root()), WormHarpoonLaunchers());

#include <filesystem>
#include <string>
#include <vector>

#include "game/config/config_check.hpp"

namespace burrow {

// A launcher a prefab carries: the prefab's address, the launcher object's name in it, its row.
struct PrefabHarpoonLauncher {
  std::string prefab;
  std::string object;
  std::string modelId;
};

void AddHarpoonsConfigChecks(ConfigCheckRegistry& registry, std::vector<std::filesystem::path> levelFiles,
                             std::vector<PrefabHarpoonLauncher> prefabLaunchers,
                             const std::string& address = "config/harpoons.csv");

}  // namespace burrow
