#pragma once
// The enemy spawner a level file places: an empty object with the id component that names it and
// the spawner controller (the level sets its id, row and radii). Registering it also registers the
// spawner's scene values.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kEnemySpawnerAddress = "Enemies/EnemySpawner";

// Registers "Enemies/EnemySpawner".
void RegisterSpawnerPrefabs(Assets& assets);

}  // namespace burrow
