#pragma once
// The bump a HUD counter gives when a flying resource icon lands on it: it swells to twice its size
// and settles back. Icons land in quick runs, so a new pulse on a counter kills the one it is still
// playing and starts from whatever size that one had reached; the counter always ends at scale 1.

#include "engine/tween/tween.hpp"

namespace burrow {

class UiNode;

class CounterPulse {
 public:
  static constexpr float GROW_SCALE = 2.0f;
  static constexpr float GROW_DURATION = 0.125f;
  static constexpr float SETTLE_DURATION = 0.2f;

  // Starts the pulse on `counter`; returns it (empty without a live engine).
  static Sequence Play(UiNode& counter);
  // The pulse `counter` is playing now (inactive when none).
  static Sequence Running(const UiNode& counter);
};

}  // namespace burrow
