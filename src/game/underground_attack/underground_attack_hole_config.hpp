#pragma once
// What a designer sets on one attack hole in the scene: how long the worm stays under it before it
// strikes, and what the player needs before the hole opens.

#include <cstdint>

namespace burrow {

struct UndergroundAttackHoleConfig {
  // Seconds of the dive timer.
  float _autoAttackTime = 6.0f;
  // The player level that opens the hole's level lock.
  int32_t _requiredPlayerLevel = 1;
  // The "UndergroundLevel" stat the hole needs as well.
  int32_t _requiredUpgradeLevel = 1;

  float AutoAttackTime() const { return _autoAttackTime; }
  int32_t RequiredPlayerLevel() const { return _requiredPlayerLevel; }
  int32_t RequiredUpgradeLevel() const { return _requiredUpgradeLevel; }
};

}  // namespace burrow
