#pragma once
// The key a baked navigation mesh is stored under: a hash of everything the build reads (the
// walkable geometry and the build settings) and of the format the tiles are kept in. Equal keys
// mean Build would make the same tiles; any change to the ground, a wall or a setting changes it.

#include <cstdint>

#include "engine/navigation/nav_mesh_source.hpp"

namespace burrow {

// Raise whenever NavMesh's voxelisation changes what it makes from the same input, so meshes
// baked by an older build are not taken for current ones.
inline constexpr std::uint32_t kNavMeshBuildVersion = 1;

// Surface names and the number of build threads are left out: neither changes the mesh.
std::uint64_t NavMeshCacheKey(const NavMeshSource& source, const NavMeshBuildSettings& settings);

}  // namespace burrow
