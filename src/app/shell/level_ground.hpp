#pragma once
// The level's ground as the player reads the map: every walkable surface of the level file filled
// with the colour of its navigation area (stone platforms, the worm's sand sea, the dark
// underground below it, plain walkable ground, forbidden patches), and the static walls as rock
// boxes.

#include <vector>

#include <glm/vec4.hpp>

#include "app/shell/mesh_data.hpp"
#include "engine/level/level_file.hpp"

namespace burrow {

struct LevelGround {
  MeshData surfaces;  // top faces, coloured per area
  MeshData walls;     // boxes, rock coloured
};

class LevelGroundBuilder {
 public:
  static LevelGround Build(const LevelFile& level);
  // The tint of an area mask: the most telling bit wins (NotWalkable, Underground, Worm, Platform,
  // then Walkable); unknown bits get a neutral grey.
  static glm::vec4 AreaColor(int area);
};

}  // namespace burrow
