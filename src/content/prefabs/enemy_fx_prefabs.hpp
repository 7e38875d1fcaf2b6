#pragma once
// The pooled bursts enemies play when hit and when they die. Both are white sparks tinted by the
// spawner with the enemy's colour, so one pooled burst serves every kind.

#include "engine/assets/assets.hpp"

namespace burrow {

// Registers the addresses EnemyDamageFxSpawner and EnemyDeathFxSpawner play by default.
void RegisterEnemyFxPrefabs(Assets& assets);

}  // namespace burrow
