#pragma once
// One frame of the player's stick as the movers, the hero's animation and the worm's effects hear it.

#include <glm/vec3.hpp>

namespace burrow {

struct PlayerInputEvent {
  // (horizontal, 0, vertical), at most length 1; passed on even when too small to count.
  glm::vec3 direction{0.0f};
  // The deflection is at least PlayerManager::MIN_INPUT_AXIS_VALUE.
  bool isValidInput = false;
  // The frame's scaled delta, seconds.
  float timeDelta = 0.0f;
};

}  // namespace burrow
