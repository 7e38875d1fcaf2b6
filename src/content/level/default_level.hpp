#pragma once
// The game's embedded default level, "Rustwater Flats", and loading any other level file the same way.

#include <string_view>

#include "content/level/level_scene.hpp"
#include "engine/core/engine.hpp"

namespace burrow {

inline constexpr std::string_view kDefaultLevelAddress = "levels/rustwater_flats.json";

// Adds the engine services the game relies on and registers every prefab, once per engine. Loading
// a level does it; tools that build scenes by hand call it first.
void PrepareEngine(Engine& engine);

// Loads a level (an address under assets/ or a file path) into a prepared engine. The level
// controller, listed first in the file, has built and published the level's context when this
// returns, unless a table failed to load.
LevelSceneResult LoadLevel(Engine& engine, std::string_view source);

LevelSceneResult BuildDefaultLevel(Engine& engine);

}  // namespace burrow
