#pragma once
// The check of the shipped levels against the spawner table: every enemy spawner a level places
// names a row of the table (its `_configId`, else its own id), and no two spawners of one level
// share an id (the second would spawn nothing). A spawner's id is its IdComponent's custom `_id`,
// else its object's name, as at play. One line per problem naming the level file, the object and
// the field. The problems join the spawner table's entry, so a designer who renames a row hears
// which level still asks for it.
//
//   ConfigCheckRegistry registry;
//   AddSpawnersConfigChecks(registry);
//   AddSpawnerLevelChecks(registry, ShippedLevelFiles(TextAssets::Root()));

#include <filesystem>
#include <string>
#include <vector>

#include "game/config/config_check.hpp"

namespace burrow {

// The level files under `assetsRoot`/levels, by name; none when there is no such folder.
std::vector<std::filesystem::path> ShippedLevelFiles(const std::filesystem::path& assetsRoot);

void AddSpawnerLevelChecks(ConfigCheckRegistry& registry, std::vector<std::filesystem::path> levelFiles,
                           const std::string& spawnersAddress = "config/spawners.csv");

}  // namespace burrow
