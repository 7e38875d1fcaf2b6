#include "game/enemy_fx/enemy_burst_spawner.hpp"

namespace burrow {

EnemyBurstSpawner::EnemyBurstSpawner(Transform* particleFxParent, std::string address)
    : AddressablePoolSystem(particleFxParent), _address(std::move(address)) {}

void EnemyBurstSpawner::PlayFx(const glm::vec3& position, const Color& color) {
  // The warm path stays free of allocations: no callback is made for a pooled burst.
  if (PoolHas(_address)) {
    PoolGet(_address).Play(*this, position, color);
    return;
  }
  ++_made;
  // The system lives as long as the level's frames, so the burst made later still finds it.
  InstantiateNew(_address, [this, position, color](PooledBurstController& burst) {
    burst.Play(*this, position, color);
  });
}

void EnemyBurstSpawner::ReturnToPool(PooledBurstController& burst) {
  PoolPut(_address, burst);
}

}  // namespace burrow
