/*
 * Hands its container and address to the shared burst pool.
 */
#include "game/enemy_fx/enemy_death_fx_spawner.hpp"

namespace burrow {

EnemyDeathFxSpawner::EnemyDeathFxSpawner(Transform* particleFxParent, std::string address)
    : EnemyBurstSpawner(particleFxParent, std::move(address)) {}

}  // namespace burrow
