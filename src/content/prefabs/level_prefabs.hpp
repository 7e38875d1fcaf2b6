#pragma once
// Prefabs of the level's own scene objects (the level controller, the time controller, walls) and the
// scene values level files may set on them.

#include "engine/assets/assets.hpp"

namespace burrow {

// Registers under "Level/LevelController" and "Level/TimeController".
void RegisterLevelPrefabs(Assets& assets);

}  // namespace burrow
