#pragma once
// Prefabs that only test levels place, and the scene values level files may set on them.

#include "engine/assets/assets.hpp"

namespace burrow {

// Registers "Level/TestDamageSource": a round zone of radius kTestDamageZoneRadius (scale the object
// for another size) that hurts the player standing in it, marked on the ground by a red ring over a
// faint red disc. Its scene values are "TestDamageSource": {"_damage": 10, "_interval": 1}.
void RegisterTestLevelPrefabs(Assets& assets);

inline constexpr float kTestDamageZoneRadius = 2.0f;

}  // namespace burrow
