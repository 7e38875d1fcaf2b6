#pragma once
// Pooled bursts played where a hit lands on an enemy: a small spark in the enemy's colour, so a blow reads
// even on a crowd.

#include <string>
#include <string_view>

#include "game/enemy_fx/enemy_burst_spawner.hpp"

namespace burrow {

class EnemyDamageFxSpawner final : public EnemyBurstSpawner {
 public:
  static constexpr std::string_view kDefaultAddress = "Effects/EnemyHitBurst";

  explicit EnemyDamageFxSpawner(Transform* particleFxParent,
                                std::string address = std::string(kDefaultAddress));
};

}  // namespace burrow
