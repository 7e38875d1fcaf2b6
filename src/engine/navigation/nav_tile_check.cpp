/*
 * Walks through a packed Detour tile and returns the first inconsistency as text, or nothing when
 * it finds none. The checks build on each other: the data must hold a header before it is read,
 * the counts must be in range before they are turned into section sizes, and the sizes must add up
 * to the data before pointers into the sections are used. Only then are the polygons, detail
 * triangles and tree nodes checked against the counts.
 */
#include "engine/navigation/nav_tile_check.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <DetourNavMesh.h>
#include <fmt/format.h>

namespace burrow::nav {
namespace {

// Detour lays a tile out as these arrays one after another, each padded to 4 bytes.
std::int64_t Section(std::size_t elementSize, int count) {
  // Widened before multiplying, so a large count cannot overflow an int. The rounding goes up to
  // the next multiple of 4: 6 bytes become 8, and 8 stay 8.
  const std::int64_t bytes = static_cast<std::int64_t>(elementSize) * count;
  return (bytes + 3) & ~std::int64_t{3};
}

bool FiniteAll(const float* values, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    if (!std::isfinite(values[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> CheckTileData(std::span<const unsigned char> data, int x, int z) {
  if (data.size() < sizeof(dtMeshHeader)) return "shorter than a tile header";
  // Detour reads the tile in place as structs, and so do these checks.
  if (reinterpret_cast<std::uintptr_t>(data.data()) % alignof(dtMeshHeader) != 0) {
    return "tile data is not aligned";
  }
  const auto* header = reinterpret_cast<const dtMeshHeader*>(data.data());
  if (header->magic != DT_NAVMESH_MAGIC) return "not Detour tile data";
  if (header->version != DT_NAVMESH_VERSION) {
    return fmt::format("Detour tile version {0}, expected {1}", header->version, DT_NAVMESH_VERSION);
  }
  // The header's y is the tile's row, which runs along world z, so it is compared with z.
  if (header->x != x || header->y != z || header->layer != 0) {
    return fmt::format("the data is for tile ({0}, {1}) layer {2}", header->x, header->y, header->layer);
  }
  const int counts[] = {header->polyCount,       header->vertCount,       header->maxLinkCount,
                        header->detailMeshCount, header->detailVertCount, header->detailTriCount,
                        header->bvNodeCount,     header->offMeshConCount};
  // Negative counts would give negative section sizes that could cancel out in the sum below.
  for (const int count : counts) {
    if (count < 0 || count > (1 << 20)) return "a count in the header is out of range";
  }
  // Our builder makes no off-mesh links and one detail mesh per polygon.
  if (header->offMeshConCount != 0 || header->offMeshBase != header->polyCount) {
    return "off-mesh connections are not ours";
  }
  if (header->detailMeshCount != header->polyCount) return "detail meshes do not match the polygons";
  // Polygons store their corners as 16-bit vertex indices.
  if (header->vertCount > 0xffff) return "too many vertices";
  if (!FiniteAll(header->bmin, 3) || !FiniteAll(header->bmax, 3) || !std::isfinite(header->bvQuantFactor) ||
      !std::isfinite(header->walkableHeight) || !std::isfinite(header->walkableRadius) ||
      !std::isfinite(header->walkableClimb)) {
    return "the header holds values that are not numbers";
  }

  const std::int64_t headerSize = Section(sizeof(dtMeshHeader), 1);
  const std::int64_t vertsSize = Section(sizeof(float) * 3, header->vertCount);
  const std::int64_t polysSize = Section(sizeof(dtPoly), header->polyCount);
  const std::int64_t linksSize = Section(sizeof(dtLink), header->maxLinkCount);
  const std::int64_t detailMeshesSize = Section(sizeof(dtPolyDetail), header->detailMeshCount);
  const std::int64_t detailVertsSize = Section(sizeof(float) * 3, header->detailVertCount);
  const std::int64_t detailTrisSize = Section(4, header->detailTriCount);
  const std::int64_t bvSize = Section(sizeof(dtBVNode), header->bvNodeCount);
  const std::int64_t expected = headerSize + vertsSize + polysSize + linksSize + detailMeshesSize +
                                detailVertsSize + detailTrisSize + bvSize;
  // The size must match exactly. From here on each section pointer below, and each index under its
  // count, stays inside the data.
  if (expected != static_cast<std::int64_t>(data.size())) {
    return fmt::format("{0} bytes where the header describes {1}", data.size(), expected);
  }

  const unsigned char* at = data.data() + headerSize;
  const auto* verts = reinterpret_cast<const float*>(at);
  at += vertsSize;
  const auto* polys = reinterpret_cast<const dtPoly*>(at);
  // The link section is stepped over unread, since Detour fills the links itself when the tile is
  // added to a mesh.
  at += polysSize + linksSize;
  const auto* details = reinterpret_cast<const dtPolyDetail*>(at);
  at += detailMeshesSize;
  const auto* detailVerts = reinterpret_cast<const float*>(at);
  at += detailVertsSize;
  const unsigned char* detailTris = at;
  at += detailTrisSize;
  const auto* nodes = reinterpret_cast<const dtBVNode*>(at);

  if (!FiniteAll(verts, std::int64_t{3} * header->vertCount) ||
      !FiniteAll(detailVerts, std::int64_t{3} * header->detailVertCount)) {
    return "a vertex is not a number";
  }
  for (int i = 0; i < header->polyCount; ++i) {
    const dtPoly& poly = polys[i];
    if (poly.getType() != DT_POLYTYPE_GROUND) return fmt::format("polygon {0} is not ground", i);
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) {
      return fmt::format("polygon {0} has {1} corners", i, poly.vertCount);
    }
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= header->vertCount) return fmt::format("polygon {0} names a missing vertex", i);
      const unsigned short nei = poly.neis[j];
      // Detour stores a neighbour inside the tile as its polygon index plus one, with 0 for none,
      // so polyCount itself is still valid: with 5 polygons, 5 names polygon 4. Values with
      // DT_EXT_LINK mark a tile border and are no index.
      if ((nei & DT_EXT_LINK) == 0 && nei > header->polyCount) {
        return fmt::format("polygon {0} names a missing neighbour", i);
      }
    }
    const dtPolyDetail& detail = details[i];
    // The sums are made in 64 bits, because a huge base could wrap around in 32 bits and look
    // small.
    if (std::int64_t{detail.vertBase} + detail.vertCount > header->detailVertCount ||
        std::int64_t{detail.triBase} + detail.triCount > header->detailTriCount) {
      return fmt::format("the detail mesh of polygon {0} reaches past its arrays", i);
    }
    for (int t = 0; t < detail.triCount; ++t) {
      const unsigned char* tri = detailTris + (static_cast<std::int64_t>(detail.triBase) + t) * 4;
      for (int k = 0; k < 3; ++k) {
        // Detail triangles number the polygon's own corners first and its extra detail vertices
        // after them. With 4 corners and 2 extra vertices, 0 to 5 are valid.
        if (tri[k] >= poly.vertCount + detail.vertCount) {
          return fmt::format("a detail triangle of polygon {0} names a missing vertex", i);
        }
      }
    }
  }
  for (int i = 0; i < header->bvNodeCount; ++i) {
    // A leaf names its polygon; an inner node's negative index skips its subtree, forward only.
    if (nodes[i].i >= header->polyCount) return fmt::format("tree node {0} names a missing polygon", i);
    // The skip may land just past the last node, which ends a walk of the tree: with 10 nodes,
    // node 7 may skip 3 at most. Widening before the negation keeps the smallest int from
    // overflowing.
    if (nodes[i].i < 0 && -std::int64_t{nodes[i].i} > header->bvNodeCount - i) {
      return fmt::format("tree node {0} skips past the tree", i);
    }
  }
  return std::nullopt;
}

}  // namespace burrow::nav
