/*
 * Hands out ground markers by asset address, reusing a pooled one at once or asking for a new one
 * that is set up when it is ready. Setup stores the address in the marker, and ReturnToPool reads
 * it from there.
 */
#include "game/mortar/mortar_hit_projection_spawner.hpp"

namespace burrow {

MortarHitProjectionSpawner::MortarHitProjectionSpawner(Transform* particleFxParent)
    : AddressablePoolSystem(particleFxParent) {}

void MortarHitProjectionSpawner::PlayFx(std::string_view assetAddress, const glm::vec3& position,
                                        float aoeRadius, const glm::vec3& rotation, float duration) {
  if (PoolHas(assetAddress)) {
    PoolGet(assetAddress).Setup(*this, assetAddress, position, aoeRadius, rotation, duration);
    return;
  }
  // The system lives as long as the level's frames, so the marker made later still finds it.
  InstantiateNew(std::string(assetAddress), [this, address = std::string(assetAddress), position, aoeRadius,
                                             rotation, duration](MortarHitProjectionController& marker) {
    // The address was captured as a string of its own, since the caller's view may be gone by now.
    marker.Setup(*this, address, position, aoeRadius, rotation, duration);
  });
}

void MortarHitProjectionSpawner::ReturnToPool(MortarHitProjectionController& marker) {
  PoolPut(marker.PoolAddress(), marker);
}

}  // namespace burrow
