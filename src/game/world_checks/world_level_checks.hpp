#pragma once
// The check of the default level's world objects against the tables, each problem one line naming
// the level file, the object and the field (or the table, the row and the column):
// - every gate and farm the level places is a row of its table (else it stays as placed, without
//   its views: an error), and every row of those tables is placed (a warning: a row no one uses);
// - every upgrade building's and farm's filter, the level's or else its prefab's, selects at least
//   one upgrade (else its window is empty);
// - every level lock waits for a level the progress table has (else it never opens).
// The problems join the tables' own entries, so the designer editing a table hears what the level
// still expects of it.
//
//   AddWorldLevelChecks(registry, assetsRoot / "levels/rustwater_flats.json",
//                       [&](std::string_view prefab) { return FilterOfPrefab(prefab); });

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/config_check.hpp"

namespace burrow {

struct WorldLevelCheckAddresses {
  std::string gates = "config/gates.csv";
  std::string farms = "config/farms.csv";
  std::string upgrades = "config/upgrades.csv";
  std::string progress = "config/progress.csv";
};

// The upgrade filter a prefab gives its building or farm when the level sets none; nothing when the
// prefab holds neither.
using PrefabUpgradeFilter = std::function<std::optional<std::string>(std::string_view prefab)>;

void AddWorldLevelChecks(ConfigCheckRegistry& registry, std::filesystem::path levelFile,
                         PrefabUpgradeFilter prefabFilter, const WorldLevelCheckAddresses& addresses = {});

}  // namespace burrow
