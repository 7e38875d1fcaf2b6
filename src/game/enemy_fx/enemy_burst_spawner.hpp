#pragma once
// What the hit and death bursts of enemies share: one pool of bursts of one address under the
// level's particle container, played at a point in the enemy's colour. The first bursts are made
// as they are asked for (shown a frame later); once they have played, the pool serves them again
// without making anything.

#include <string>

#include <glm/vec3.hpp>

#include "engine/render/color.hpp"
#include "game/enemy_fx/pooled_burst_controller.hpp"
#include "game/pools/addressable_pool_system.hpp"

namespace burrow {

class EnemyBurstSpawner : public AddressablePoolSystem<PooledBurstController> {
 public:
  // Plays a burst at `position` (world) in `color`.
  void PlayFx(const glm::vec3& position, const Color& color);
  // Back to the pool, hidden until the next PlayFx.
  void ReturnToPool(PooledBurstController& burst);

  const std::string& Address() const { return _address; }
  // Bursts made so far (in the pool or playing): a warm level stops adding to it.
  int Made() const { return _made; }

 protected:
  // `particleFxParent` parents every burst (null: the scene root); it must outlive the system.
  EnemyBurstSpawner(Transform* particleFxParent, std::string address);

 private:
  std::string _address;
  int _made = 0;
};

}  // namespace burrow
