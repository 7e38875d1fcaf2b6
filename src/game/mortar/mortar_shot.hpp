#pragma once
// What one shell carries from the enemy that fired it: the tuning of the enemy's row, checked by the
// mortar system before the shell leaves.

#include <string>

namespace burrow {

struct MortarShot {
  // The shell's asset address; the shell goes back to the pool under it when it has landed.
  std::string prefabAddress;
  // Seconds from launch to impact; more than 0.
  float landDelay = 1.0f;
  // Health points the hero loses when caught; 0 or more.
  float damage = 0.0f;
  // Horizontal reach of the impact, in world units; 0 or more (0 hurts nobody).
  float aoeRadius = 0.0f;
};

}  // namespace burrow
