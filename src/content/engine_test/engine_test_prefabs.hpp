#pragma once
// Prefabs of the engine test level (levels/engine_test.json) under "EngineTest/...", and the scene
// values its behaviours take. The level puts every engine piece on the screen at once: agents
// walking to destinations over walkable, platform and underground ground, a gate that cuts a
// passage, trigger zones that record what crosses them, an animated clock with clip events, a mover
// on a spline leaving a trail, a camera, a HUD with a button, particles, a decal and a line.

#include "engine/assets/assets.hpp"

namespace burrow {

// Registers the prefabs (and the engine's own scene fields, which the level sets too).
void RegisterEngineTestPrefabs(Assets& assets);

}  // namespace burrow
