#pragma once
// Where an attack hole is in a dive.

#include <cstdint>

namespace burrow {

enum class UndergroundAttackState : int32_t {
  // Only before the hole is set up.
  None = 0,
  // No dive in progress.
  Idle = 1,
  // The worm is under this hole's timer.
  Underground = 2,
};

}  // namespace burrow
