#pragma once
// Small levels for the navigation tests, built the way a level file describes them.
//
// Yard level (areas as the game names them: Platform 32, Worm 16, Underground 8):
//
//   z=20 +-----------------------------+-------------+
//        |            yard (32)         |  sand (16)  |   underground (8) lies 3 units under
//   z=14 |              ^gap            |             |   the sand
//        |             |w|              |             |
//        |             |a|              |             |
//        |             |l|              |             |
//   z=0  +-------------+-+--------------+-------------+
//        x=0          x=15             x=30          x=50
//
// Gate level (all Walkable): two 10 x 10 rooms joined by a 2-wide passage at z 4..6.

#include <string>

#include "engine/navigation/nav_mesh.hpp"

namespace burrow::test {

inline constexpr int kPlatform = 32;
inline constexpr int kWorm = 16;
inline constexpr int kUnderground = 8;

inline NavSurface Rect(float x0, float z0, float x1, float z1, float height, int area,
                       std::string name = {}) {
  NavSurface s;
  s.outline = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
  s.height = height;
  s.area = area;
  s.name = std::move(name);
  return s;
}

// The wall of the yard: x 14.5..15.5, z 0..14, 3 high.
inline NavBox YardWall() {
  return NavBox{{15.0f, 1.5f, 7.0f}, {0.5f, 1.5f, 7.0f}, 0.0f};
}

inline NavMeshSource YardSource() {
  NavMeshSource source;
  source.surfaces.push_back(Rect(0, 0, 30, 20, 0, kPlatform, "yard"));
  source.surfaces.push_back(Rect(30, 0, 50, 20, 0, kWorm, "sand"));
  source.surfaces.push_back(Rect(30, 0, 50, 20, -3, kUnderground, "underground"));
  source.blockers.push_back(YardWall());
  return source;
}

inline NavMeshSource GateSource() {
  NavMeshSource source;
  source.surfaces.push_back(Rect(0, 0, 10, 10, 0, kNavAreaWalkable, "room_a"));
  source.surfaces.push_back(Rect(9, 4, 15, 6, 0, kNavAreaWalkable, "passage"));
  source.surfaces.push_back(Rect(14, 0, 24, 10, 0, kNavAreaWalkable, "room_b"));
  return source;
}

// Closes the passage of the gate level.
inline NavBox GateBox() {
  return NavBox{{12.0f, 1.0f, 5.0f}, {0.25f, 1.0f, 1.5f}, 0.0f};
}

}  // namespace burrow::test
