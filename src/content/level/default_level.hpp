#pragma once
// Builds the game's embedded default level into an engine's scene: the level controller first (it
// must wake before anything else), then the scene objects it works with.

#include "engine/core/engine.hpp"

namespace burrow {

class LevelController;

struct DefaultLevelOptions {
  bool logSaves = false;
  bool logAnalytics = false;
};

// Returns the level controller; it has already built and published the level's context unless a
// table failed to load (see LevelController::IsLoaded).
LevelController& BuildDefaultLevel(Engine& engine, const DefaultLevelOptions& options = {});

}  // namespace burrow
