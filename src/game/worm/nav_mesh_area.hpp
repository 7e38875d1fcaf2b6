#pragma once
// The navigation-mesh areas the game's actors keep to, as area-mask bits (the level file's surfaces
// carry one each).

#include <cstdint>

namespace burrow {

struct NavMeshArea {
  static constexpr int32_t Walkable = 1;
  static constexpr int32_t NotWalkable = 2;
  // Below the sand, where the worm travels after a dive.
  static constexpr int32_t Underground = 8;
  // Where the worm may be above ground: the sand.
  static constexpr int32_t Worm = 16;
  // Where the hero walks: the base, the paths and the islands.
  static constexpr int32_t Platform = 32;
};

}  // namespace burrow
