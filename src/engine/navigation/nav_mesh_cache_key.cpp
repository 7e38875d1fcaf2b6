#include "engine/navigation/nav_mesh_cache_key.hpp"

#include <DetourNavMesh.h>

#include "engine/navigation/nav_hash.hpp"

namespace burrow {
namespace {

void Vec3(nav::Fnv1a64& hash, const glm::vec3& v) {
  hash.F32(v.x);
  hash.F32(v.y);
  hash.F32(v.z);
}

}  // namespace

std::uint64_t NavMeshCacheKey(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  nav::Fnv1a64 hash;
  hash.U32(kNavMeshBuildVersion);
  hash.I32(DT_NAVMESH_VERSION);
  hash.F32(settings.agentRadius);
  hash.F32(settings.agentHeight);
  hash.F32(settings.agentClimb);
  hash.F32(settings.cellSize);
  hash.F32(settings.cellHeight);
  hash.I32(settings.tileSize);
  hash.F32(settings.maxEdgeLength);
  // Counts before every list keep the encoding unambiguous: points cannot slide from one
  // outline into the next without changing the key.
  hash.U64(source.surfaces.size());
  for (const NavSurface& surface : source.surfaces) {
    hash.U64(surface.outline.size());
    for (const glm::vec2& p : surface.outline) {
      hash.F32(p.x);
      hash.F32(p.y);
    }
    hash.F32(surface.height);
    hash.I32(surface.area);
  }
  hash.U64(source.blockers.size());
  for (const NavBox& box : source.blockers) {
    Vec3(hash, box.center);
    Vec3(hash, box.halfExtents);
    hash.F32(box.yawDegrees);
  }
  return hash.Value();
}

}  // namespace burrow
