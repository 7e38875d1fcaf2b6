/*
 * Passes the container and the address on to the shared burst pool.
 */
#include "game/enemy_fx/enemy_damage_fx_spawner.hpp"

namespace burrow {

EnemyDamageFxSpawner::EnemyDamageFxSpawner(Transform* particleFxParent, std::string address)
    : EnemyBurstSpawner(particleFxParent, std::move(address)) {}

}  // namespace burrow
