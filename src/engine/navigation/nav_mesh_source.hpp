#pragma once
// What a level tells the navigation builder: flat walkable polygons with an area mask, and solid
// boxes (cliff walls, rocks) that nothing walks through. The level loader fills this in; NavMesh
// turns it into one navigation mesh.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace burrow {

// Area bits the engine itself gives a meaning to. Other bits (8, 16, 32, ...) are the game's to name;
// to the engine they are just bits an agent's area mask selects.
inline constexpr int kNavAreaWalkable = 1;
inline constexpr int kNavAreaNotWalkable = 2;
// Every area (the default mask of agents and queries).
inline constexpr int kNavAllAreas = -1;
// Areas are poly flags of six bits: 1, 2, 4, 8, 16 and 32.
inline constexpr int kNavAreaBitCount = 6;

// One flat polygon of walkable ground (or a hole in it).
struct NavSurface {
  // Outline in the horizontal plane: x = world x, y = world z. A simple polygon (no self crossing),
  // at least 3 points, either winding.
  std::vector<glm::vec2> outline;
  // World height of the ground.
  float height = 0.0f;
  // Area mask of the ground, bits of kNavAreaBitCount (for example 16, or 1 | 32). A polygon whose
  // mask contains kNavAreaNotWalkable cuts a hole into the ground at its height instead.
  // Where walkable polygons overlap at the same height the later one decides the area.
  int area = kNavAreaWalkable;
  // Shown in build messages so the author finds the polygon ("sand_sea"); may be empty.
  std::string name;
};

// A solid box, optionally turned about the vertical axis. Used for static walls and for obstacles.
struct NavBox {
  glm::vec3 center{0.0f};
  // Half the size along the box's own axes; every component must be > 0.
  glm::vec3 halfExtents{0.5f};
  // Turn about the world up axis, degrees, as a yaw rotation: positive turns the box's +z toward +x.
  float yawDegrees = 0.0f;
};

struct NavMeshSource {
  std::vector<NavSurface> surfaces;
  // Walls and rocks: the ground under them (and within the agent radius of them) is not walkable.
  std::vector<NavBox> blockers;
};

// How the mesh is voxelised. The defaults suit man-sized agents on flat ground.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;     // ground closer than this to an edge or wall is left out, world units
  float agentHeight = 2.0f;     // clearance an agent needs; layers closer than this are not walkable
  float agentClimb = 0.4f;      // height step an agent may walk up or down between surfaces
  float cellSize = 0.25f;       // horizontal voxel size, world units (> 0)
  float cellHeight = 0.1f;      // vertical voxel size, world units (> 0)
  int tileSize = 48;            // tile width in cells (16..200); obstacles rebuild whole tiles
  float maxEdgeLength = 12.0f;  // longest polygon edge along the mesh border, world units
  int buildThreads = 0;         // threads voxelising tiles at build; 0: one per core, at most 8
};

}  // namespace burrow
