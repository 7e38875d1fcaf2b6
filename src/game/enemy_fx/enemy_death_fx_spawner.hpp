#pragma once
// Pooled bursts played where an enemy dies: a puff in the enemy's colour where its body shrinks away.

#include <string>
#include <string_view>

#include "game/enemy_fx/enemy_burst_spawner.hpp"

namespace burrow {

class EnemyDeathFxSpawner final : public EnemyBurstSpawner {
 public:
  static constexpr std::string_view kDefaultAddress = "Effects/EnemyDeathBurst";

  explicit EnemyDeathFxSpawner(Transform* particleFxParent,
                               std::string address = std::string(kDefaultAddress));
};

}  // namespace burrow
