/*
 * Builds a tiled navigation mesh from flat polygon surfaces and box-shaped blockers with Recast,
 * keeps it in Detour, and answers nearest-point and path queries on it. Prepare validates the
 * input, settles the tile grid and sets up an empty Detour mesh; Build then fills it by voxelising
 * tiles, while FromTiles fills it with stored tile bytes. MakeTile only reads the prepared
 * members, so it can run on several threads, whereas InstallTile changes the mesh and runs on the
 * calling thread. Carves added or removed later go through the same MakeTile and InstallTile pair,
 * limited to the tiles near the box. Queries snap their points to the mesh through FindNearest
 * before anything else.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/log/debug.hpp"
#include "engine/navigation/nav_polygon.hpp"
#include "engine/navigation/nav_tile_check.hpp"

namespace burrow {
namespace {

// Passed to Recast as the corner limit when triangles are merged into polygons; Detour's own limit
// is also 6 per polygon.
constexpr int kMaxVertsPerPoly = 6;
// Size of the node pool a path search works with. A search that runs out of nodes ends at the best
// polygon found so far, which CalculatePath then reports as partial.
constexpr int kQueryNodes = 4096;
// A corridor longer than this is cut off, so its last polygon is not the target and CalculatePath
// treats the path as partial.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxStraightPath = 256;
// Detour's 32-bit poly refs share 22 bits between tile and polygon indices.
constexpr int kMaxTileBits = 14;
// Detour needs at least 10 of the 32 bits for the salt that tells a reused tile slot from its
// former content, which leaves 22. At the limit of 14 tile bits, 8 bits remain: 256 polygons per
// tile.
constexpr int kRefBits = 22;

// Recast reports its own failures through the context; they surface in the game's log.
// Tiles may be voxelised on worker threads: messages are collected and logged by the caller.
class BuildContext final : public rcContext {
 public:
  // Keeps a reference to the list, so the list must outlive the context. Each tile is given a list
  // of its own, which is why doLog needs no lock.
  explicit BuildContext(std::vector<std::string>& errors) : rcContext(true), _errors(errors) {}

 protected:
  // Warnings and progress messages are dropped. The length is clamped because a negative one would
  // turn into a huge size_t.
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) {
      _errors.push_back("Navigation mesh build: " + std::string(msg, static_cast<size_t>(std::max(len, 0))));
    }
  }

 private:
  std::vector<std::string>& _errors;
};

// Recast objects must go back through the free function of their own type. Overloading on the
// pointer type lets one deleter serve them all, so each early return in MakeTile releases what was
// allocated up to there.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Smallest power of two that is not below v: 5 gives 8, 8 gives 8, and anything up to 1 gives 1.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounded down: 8 and 9 both give 3. Prepare passes it powers of two, for which the result is
// exact.
int Log2(int v) {
  int r = 0;
  while ((1 << (r + 1)) <= v) ++r;
  return r;
}

// Heights within this of a polygon's own height belong to it when painting areas and cutting holes.
float PaintBand(const NavMeshBuildSettings& s) {
  // With a cell height of 0.2 and a climb of 0.4 this is max(0.3, 0.2) = 0.3. The first term keeps
  // the band wider than one cell, so rounding to the height grid cannot push a polygon's own
  // ground out of it.
  return std::max(1.5f * s.cellHeight, 0.5f * s.agentClimb);
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Corners of a box's horizontal outline, in order around it.
std::array<glm::vec3, 4> BoxCorners(const NavBox& box) {
  // At yaw 0 the box axes are +x and +z; at 90 degrees its local z axis points to +x and its local
  // x axis to -z. The corners lie at the height of the box's centre, so callers take the vertical
  // extent from halfExtents.
  const float yaw = glm::radians(box.yawDegrees);
  const glm::vec3 axisX(std::cos(yaw), 0.0f, -std::sin(yaw));
  const glm::vec3 axisZ(std::sin(yaw), 0.0f, std::cos(yaw));
  const glm::vec3 ex = axisX * box.halfExtents.x;
  const glm::vec3 ez = axisZ * box.halfExtents.z;
  return {box.center - ex - ez, box.center + ex - ez, box.center + ex + ez, box.center - ex + ez};
}

// A zero half extent is refused as well, since such a box has no volume to cut out. The
// comparisons come after the finite checks, so infinity cannot pass as a large size.
bool ValidBox(const NavBox& box) {
  return Finite(box.center) && Finite(box.halfExtents) && std::isfinite(box.yawDegrees) &&
         box.halfExtents.x > 0.0f && box.halfExtents.y > 0.0f && box.halfExtents.z > 0.0f;
}

// Works on a copy and repairs one field at a time, so a single bad value does not discard the
// others. Cell size and cell height must be above zero because later code divides by them; radius
// and climb may be zero. The thread count is not looked at here, as BuildAllTiles clamps it.
NavMeshBuildSettings Sanitised(const NavMeshBuildSettings& in) {
  const NavMeshBuildSettings defaults;
  NavMeshBuildSettings s = in;
  auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
  bool bad = false;
  if (!positive(s.cellSize)) s.cellSize = defaults.cellSize, bad = true;
  if (!positive(s.cellHeight)) s.cellHeight = defaults.cellHeight, bad = true;
  if (!positive(s.agentHeight)) s.agentHeight = defaults.agentHeight, bad = true;
  if (!std::isfinite(s.agentRadius) || s.agentRadius < 0.0f) s.agentRadius = defaults.agentRadius, bad = true;
  if (!std::isfinite(s.agentClimb) || s.agentClimb < 0.0f) s.agentClimb = defaults.agentClimb, bad = true;
  if (!positive(s.maxEdgeLength)) s.maxEdgeLength = defaults.maxEdgeLength, bad = true;
  // Moved to the nearest end of the range instead of the default: 500 becomes 200 and 4 becomes
  // 16.
  if (s.tileSize < 16 || s.tileSize > 200) s.tileSize = std::clamp(s.tileSize, 16, 200), bad = true;
  if (bad) Debug::LogError("Navigation mesh build: invalid settings replaced by defaults");
  return s;
}

// A polygon passes when its flags share at least one bit with the mask. Detour flags are 16 bits
// wide, so higher mask bits are dropped and a mask of -1 becomes 0xffff. Area costs stay at
// Detour's default of 1, so no kind of ground is preferred over another.
dtQueryFilter MakeFilter(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  return filter;
}

// Keeps the polygon nearest to a point among those a box query touches; the first of equals wins,
// so results do not depend on anything but the mesh.
class NearestPolyQuery final : public dtPolyQuery {
 public:
  // Neither the query nor the centre is copied; both must outlive this object.
  NearestPolyQuery(const dtNavMeshQuery& query, const float* center) : _query(query), _center(center) {}

  // Detour calls this with batches of polygons that already passed the filter, possibly several
  // times for one search, so the best result is kept in members across calls. The strict
  // comparison below is what lets the first of equally near polygons win.
  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(_query.closestPointOnPoly(refs[i], _center, closest, nullptr))) continue;
      const float dx = closest[0] - _center[0], dy = closest[1] - _center[1], dz = closest[2] - _center[2];
      const float d = dx * dx + dy * dy + dz * dz;
      if (d < _bestDistance) {
        _bestDistance = d;
        _bestRef = refs[i];
        std::memcpy(_best, closest, sizeof(_best));
      }
    }
  }

  dtPolyRef BestRef() const { return _bestRef; }
  const float* Best() const { return _best; }
  float BestDistance() const { return _bestDistance; }

 private:
  const dtNavMeshQuery& _query;
  const float* _center;
  // Stays 0, which is no valid Detour reference, until a polygon is accepted; FindNearest relies
  // on this to tell that nothing was found.
  dtPolyRef _bestRef = 0;
  float _best[3] = {0, 0, 0};
  float _bestDistance = std::numeric_limits<float>::max();
};

}  // namespace

// Sum of the straight pieces between neighbouring corners; 0 for a path with no corner or just
// one.
float NavMeshPath::Length() const {
  float total = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

// Freeing the mesh also frees the tiles added with DT_TILE_FREE_DATA, so tile memory the mesh has
// taken over must not be freed separately.
void NavMesh::DetourDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}
void NavMesh::DetourDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}
// For tile bytes the mesh has not taken over. They come from Detour's allocator, so delete would
// not match.
void NavMesh::DetourDeleter::operator()(unsigned char* data) const {
  dtFree(data);
}

NavMesh::~NavMesh() = default;

// Yields an object even when there is nothing to walk on: Prepare then leaves the grid at 0 x 0
// and no tile is built.
std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  auto nav = Prepare(source, settings);
  if (nav->_tilesX > 0) nav->BuildAllTiles();
  return nav;
}

// All or nothing: the first unusable tile fills in problem and gives up the whole mesh. Grid
// positions without a tile simply stay empty. The source is prepared just as in Build, because a
// later carve rebuilds tiles from the surfaces and not from the stored bytes.
std::unique_ptr<NavMesh> NavMesh::FromTiles(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                            const std::vector<NavMeshTile>& tiles, std::string& problem) {
  auto nav = Prepare(source, settings);
  std::vector<bool> taken(static_cast<size_t>(nav->_tilesX * nav->_tilesZ), false);
  for (const NavMeshTile& tile : tiles) {
    if (tile.x < 0 || tile.z < 0 || tile.x >= nav->_tilesX || tile.z >= nav->_tilesZ) {
      problem = fmt::format("tile ({0}, {1}) lies outside the {2} x {3} tile grid", tile.x, tile.z,
                            nav->_tilesX, nav->_tilesZ);
      return nullptr;
    }
    // Row by row: tile (2, 1) in a grid 5 tiles wide has index 7.
    const size_t index = static_cast<size_t>(tile.z * nav->_tilesX + tile.x);
    if (taken[index]) {
      problem = fmt::format("tile ({0}, {1}) is given twice", tile.x, tile.z);
      return nullptr;
    }
    taken[index] = true;
    // The bytes are checked before Detour gets them, and against the grid position they are meant
    // for.
    if (auto bad = nav::CheckTileData(tile.data, tile.x, tile.z)) {
      problem = fmt::format("tile ({0}, {1}): {2}", tile.x, tile.z, *bad);
      return nullptr;
    }
    // Detour keeps (and later frees) the memory it is given, so it gets its own copy.
    TileData data;
    data.data.reset(static_cast<unsigned char*>(dtAlloc(tile.data.size(), DT_ALLOC_PERM)));
    if (!data.data) {
      problem = "out of memory";
      return nullptr;
    }
    std::memcpy(data.data.get(), tile.data.data(), tile.data.size());
    data.size = static_cast<int>(tile.data.size());
    // Until addTile succeeds the copy still belongs to data, so the early return frees it. Only
    // after success is it released, otherwise it would be freed twice.
    if (dtStatusFailed(nav->_mesh->addTile(data.data.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      problem = fmt::format("tile ({0}, {1}) was refused by Detour", tile.x, tile.z);
      return nullptr;
    }
    data.data.release();
    ++nav->_tileCount;
  }
  return nav;
}

// Copies the tiles out row by row, x running fastest, so the order depends only on the grid.
// Positions without polygons are left out, and the bytes reflect the carves in force at the
// moment.
std::vector<NavMeshTile> NavMesh::Tiles() const {
  std::vector<NavMeshTile> tiles;
  if (!_mesh) return tiles;
  const dtNavMesh& mesh = *_mesh;
  for (int tz = 0; tz < _tilesZ; ++tz) {
    for (int tx = 0; tx < _tilesX; ++tx) {
      const dtMeshTile* tile = mesh.getTileAt(tx, tz, 0);
      if (tile == nullptr || tile->header == nullptr) continue;
      tiles.push_back(
          NavMeshTile{tx, tz, std::vector<unsigned char>(tile->data, tile->data + tile->dataSize)});
    }
  }
  return tiles;
}

// Does the work Build and FromTiles share: cleans the settings, triangulates the surfaces, decides
// which need painting, keeps the valid blockers, sizes the grid and initialises Detour. Bad
// surfaces or blockers are logged and skipped without stopping the rest.
std::unique_ptr<NavMesh> NavMesh::Prepare(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  auto nav = std::make_unique<NavMesh>(Key{});
  nav->_settings = Sanitised(settings);
  const NavMeshBuildSettings& s = nav->_settings;

  bool haveWalkable = false;
  glm::vec3 bmin(std::numeric_limits<float>::max());
  glm::vec3 bmax(std::numeric_limits<float>::lowest());
  for (size_t i = 0; i < source.surfaces.size(); ++i) {
    const NavSurface& in = source.surfaces[i];
    // Only logs; the caller has to continue with the next surface itself.
    auto reject = [&](const char* why) {
      Debug::LogErrorF("Navigation surface {0} '{1}' skipped: {2}", i, in.name, why);
    };
    if (!std::isfinite(in.height)) {
      reject("height is not a number");
      continue;
    }
    // The area must fit the bit range because MakeTile uses the whole mask as Recast's area id and
    // as the polygon's flags.
    if (in.area <= 0 || in.area >= (1 << kNavAreaBitCount)) {
      reject("area must be a mask of the bits 1 to 32");
      continue;
    }
    const auto outline = nav::CleanOutline(in.outline);
    if (!outline) {
      reject("outline needs at least 3 distinct points, finite values and no crossing edges");
      continue;
    }
    const auto triangles = nav::Triangulate(*outline);
    if (!triangles) {
      reject("outline cannot be triangulated");
      continue;
    }
    Surface surface;
    surface.height = in.height;
    // Area 0 marks a hole from here on. The not-walkable bit outweighs the others: a mask that has
    // it together with walkable bits still becomes a hole.
    surface.area = (in.area & kNavAreaNotWalkable) ? 0 : static_cast<unsigned char>(in.area);
    surface.bmin = glm::vec3(std::numeric_limits<float>::max());
    surface.bmax = glm::vec3(std::numeric_limits<float>::lowest());
    for (const auto& t : *triangles) {
      Triangle tri;
      // Outlines are two-dimensional: their y is the world's z, and the height is the same for the
      // whole surface.
      auto at = [&](int k) {
        const glm::vec2& p = (*outline)[static_cast<size_t>(k)];
        return glm::vec3(p.x, in.height, p.y);
      };
      tri.a = at(t[0]);
      tri.b = at(t[1]);
      tri.c = at(t[2]);
      tri.bmin = glm::min(glm::min(tri.a, tri.b), tri.c);
      tri.bmax = glm::max(glm::max(tri.a, tri.b), tri.c);
      surface.bmin = glm::min(surface.bmin, tri.bmin);
      surface.bmax = glm::max(surface.bmax, tri.bmax);
      surface.triangles.push_back(tri);
    }
    // Holes do not enlarge the bounds, since they only take ground away. A source made of holes
    // alone therefore gives an empty mesh.
    if (surface.area != 0) {
      haveWalkable = true;
      bmin = glm::min(bmin, surface.bmin);
      bmax = glm::max(bmax, surface.bmax);
    }
    // Source order is kept, because painting in MakeTile lets later surfaces win.
    nav->_surfaces.push_back(std::move(surface));
  }
  // Rasterising alone settles the area where walkable polygons do not overlap; painting in level
  // order is needed only where ground of different areas overlaps at the same height.
  const float band = PaintBand(s);
  // The test is symmetric, so both surfaces of an overlapping pair are flagged, and painting them
  // in order lets the later one win. It compares bounding boxes, so it may flag a surface that
  // does not really overlap; that costs time but leaves the result alone.
  for (size_t i = 0; i < nav->_surfaces.size(); ++i) {
    Surface& a = nav->_surfaces[i];
    for (size_t j = 0; j < nav->_surfaces.size() && a.area != 0 && !a.paint; ++j) {
      const Surface& b = nav->_surfaces[j];
      // Two bands touch when the heights are at most two band widths apart. With a band of 0.3,
      // heights 1.0 and 1.5 are compared further, 1.0 and 1.7 are not.
      if (i == j || b.area == 0 || b.area == a.area || std::abs(a.height - b.height) > 2.0f * band) continue;
      a.paint = a.bmin.x <= b.bmax.x && a.bmax.x >= b.bmin.x && a.bmin.z <= b.bmax.z && a.bmax.z >= b.bmin.z;
    }
  }
  for (size_t i = 0; i < source.blockers.size(); ++i) {
    if (!ValidBox(source.blockers[i])) {
      Debug::LogErrorF("Navigation blocker {0} skipped: needs finite values and a size above zero", i);
      continue;
    }
    nav->_blockers.push_back(source.blockers[i]);
  }

  // World size of a tile's side, for example 64 cells of 0.25 = 16 units.
  const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
  int tilesX = 0, tilesZ = 0;
  if (haveWalkable) {
    // Heights on the cell-height grid stay exact: the grid starts on a multiple of the cell height.
    bmin.y = std::floor((bmin.y - 1.0f) / s.cellHeight) * s.cellHeight;
    // Leaves room above the highest ground for an agent standing on it, plus one unit to spare.
    bmax.y = bmax.y + s.agentHeight + 1.0f;
    const double spanX = (static_cast<double>(bmax.x) - bmin.x) / tileWorld;
    const double spanZ = (static_cast<double>(bmax.z) - bmin.z) / tileWorld;
    const double cellsY = (static_cast<double>(bmax.y) - bmin.y) / s.cellHeight;
    // Checked in double before anything is converted to int, so an enormous span cannot overflow.
    // Heights must also stay below the largest value a Recast span can store.
    if (std::ceil(spanX) * std::ceil(spanZ) > static_cast<double>(1 << kMaxTileBits) ||
        cellsY >= RC_SPAN_MAX_HEIGHT) {
      Debug::LogErrorF(
          "Navigation mesh build: the surfaces span {0:.0f} x {1:.0f} x {2:.0f} units, too large for "
          "the cell size; the mesh is left empty",
          bmax.x - bmin.x, bmax.z - bmin.z, bmax.y - bmin.y);
      haveWalkable = false;
    } else {
      // Partly covered tiles count as whole ones: 40 units over tiles of 16 are 2.5, so 3 tiles.
      tilesX = std::max(1, static_cast<int>(std::ceil(spanX)));
      tilesZ = std::max(1, static_cast<int>(std::ceil(spanZ)));
    }
  }

  dtNavMeshParams params{};
  if (haveWalkable) {
    nav->_bmin = bmin;
    // Reaches to the far edge of the last tile, which can lie beyond the last surface.
    nav->_bmax = glm::vec3(bmin.x + tilesX * tileWorld, bmax.y, bmin.z + tilesZ * tileWorld);
    nav->_tilesX = tilesX;
    nav->_tilesZ = tilesZ;
    // A grid of 5 x 4 = 20 tiles rounds up to 32, which is 5 bits; the other 17 allow 131072
    // polygons per tile. More tiles thus mean fewer polygons in each.
    const int tileBits = std::min(Log2(NextPow2(tilesX * tilesZ)), kMaxTileBits);
    params.orig[0] = bmin.x;
    params.orig[1] = bmin.y;
    params.orig[2] = bmin.z;
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kRefBits - tileBits);
  } else {
    // Without walkable ground Detour is still initialised with one unused tile slot, so the mesh
    // and query objects exist.
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1;
    params.maxPolys = 1;
  }
  nav->_mesh.reset(dtAllocNavMesh());
  nav->_query.reset(dtAllocNavMeshQuery());
  if (!nav->_mesh || dtStatusFailed(nav->_mesh->init(&params)) || !nav->_query ||
      dtStatusFailed(nav->_query->init(nav->_mesh.get(), kQueryNodes))) {
    Debug::LogError("Navigation mesh build: Detour could not be initialised");
    // A grid of 0 x 0 makes Build skip the tiles and RebuildTilesUnder return at once, so nothing
    // is added to a mesh that is not initialised.
    nav->_tilesX = nav->_tilesZ = 0;
  }
  return nav;
}

// Voxelises one tile and packs it into Detour's format without touching the mesh. An empty result
// means the tile has no polygons or a step failed; messages go into errors for the caller to log.
// It reads _surfaces, _blockers and _carves, so these must not change while workers run.
NavMesh::TileData NavMesh::MakeTile(int tx, int tz, std::vector<std::string>& errors) const {
  const NavMeshBuildSettings& s = _settings;
  const float cs = s.cellSize, ch = s.cellHeight;
  const float tileWorld = static_cast<float>(s.tileSize) * cs;

  rcConfig cfg{};
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = 45.0f;
  // Rounding goes against the agent. With cells of 0.2 by 0.3 high, a height of 2.0 becomes 7
  // cells (6.67 up), a climb of 0.4 becomes 1 (1.33 down) and a radius of 0.5 becomes 3 (2.5 up).
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cs);
  cfg.maxSimplificationError = 1.3f;
  // Both are counted in cells: isolated patches under 64 cells are dropped, and regions under 400
  // are merged into a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.tileSize = s.tileSize;
  // The tile is voxelised with a margin so that erosion and region building see the ground beyond
  // its edge; without it, each tile would be eroded along its seams. A radius of 3 cells gives a
  // border of 6 and, for a 64-cell tile, a field 76 cells wide.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = cs * 6.0f;
  cfg.detailSampleMaxError = ch;
  // With tiles of 16 units and a border of 6 cells of 0.25, tile 1 covers 16 to 32 and its field
  // 14.5 to 33.5, measured from the mesh origin.
  cfg.bmin[0] = _bmin.x + static_cast<float>(tx) * tileWorld - static_cast<float>(cfg.borderSize) * cs;
  cfg.bmin[1] = _bmin.y;
  cfg.bmin[2] = _bmin.z + static_cast<float>(tz) * tileWorld - static_cast<float>(cfg.borderSize) * cs;
  cfg.bmax[0] = _bmin.x + static_cast<float>(tx + 1) * tileWorld + static_cast<float>(cfg.borderSize) * cs;
  cfg.bmax[1] = _bmax.y;
  cfg.bmax[2] = _bmin.z + static_cast<float>(tz + 1) * tileWorld + static_cast<float>(cfg.borderSize) * cs;

  auto overlapsXZ = [&](const glm::vec3& lo, const glm::vec3& hi) {
    return lo.x <= cfg.bmax[0] && hi.x >= cfg.bmin[0] && lo.z <= cfg.bmax[2] && hi.z >= cfg.bmin[2];
  };

  BuildContext ctx(errors);
  RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cs, ch)) {
    return {};
  }
  // Ground is rasterised half a cell low so that a height on the cell grid comes back exactly.
  const float sink = 0.5f * ch;
  bool any = false;
  for (const Surface& surface : _surfaces) {
    if (surface.area == 0 || !overlapsXZ(surface.bmin, surface.bmax)) continue;
    for (const Triangle& t : surface.triangles) {
      if (!overlapsXZ(t.bmin, t.bmax)) continue;
      const float a[3] = {t.a.x, t.a.y - sink, t.a.z};
      const float b[3] = {t.b.x, t.b.y - sink, t.b.z};
      const float c[3] = {t.c.x, t.c.y - sink, t.c.z};
      // Where spans of nearly the same height merge, Recast keeps the larger area id whatever the
      // order. This is why surfaces flagged for painting are painted again below.
      rcRasterizeTriangle(&ctx, a, b, c, surface.area, *hf, cfg.walkableClimb);
      any = true;
    }
  }
  // No walkable surface reaches this tile. That is normal and not reported as an error.
  if (!any) {
    return {};
  }
  // Ground with less headroom than the agent's height below another surface stops being walkable.
  // This has to happen on the heightfield, before the compact form is built from it.
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
    return {};
  }
  // The compact field holds its own data, so the larger structure is freed early; several threads
  // may each hold one.
  hf.reset();

  // Paint areas in level order (later polygons win), then cut holes, walls and obstacles.
  const float band = PaintBand(s);
  // Pass 0 paints the flagged walkable surfaces and pass 1 cuts the holes. Two passes let a hole
  // win over ground listed after it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Surface& surface : _surfaces) {
      const bool hole = surface.area == 0;
      if (hole != (pass == 1) || (!hole && !surface.paint) || !overlapsXZ(surface.bmin, surface.bmax))
        continue;
      for (const Triangle& t : surface.triangles) {
        if (!overlapsXZ(t.bmin, t.bmax)) continue;
        const float verts[9] = {t.a.x, t.a.y, t.a.z, t.b.x, t.b.y, t.b.z, t.c.x, t.c.y, t.c.z};
        // Recast changes only spans that are still walkable, so painting cannot bring back ground
        // ruled out earlier. The height band keeps floors above and below untouched.
        rcMarkConvexPolyArea(&ctx, verts, 3, surface.height - band, surface.height + band,
                             hole ? RC_NULL_AREA : surface.area, *chf);
      }
    }
  }
  auto cutBox = [&](const NavBox& box) {
    const auto corners = BoxCorners(box);
    glm::vec3 lo = corners[0], hi = corners[0];
    for (const glm::vec3& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    if (!overlapsXZ(lo, hi)) return;
    float verts[12];
    for (int i = 0; i < 4; ++i) {
      verts[i * 3 + 0] = corners[static_cast<size_t>(i)].x;
      verts[i * 3 + 1] = box.center.y;
      verts[i * 3 + 2] = corners[static_cast<size_t>(i)].z;
    }
    // Ground is cut where an agent standing on it would touch the box, hence the agent height
    // below the bottom. For an agent 2 high, a box from 1.5 to 3 cuts ground from -0.5 to 3, while
    // one starting at 2.5 leaves ground at 0 open.
    const float bottom = box.center.y - box.halfExtents.y;
    const float top = box.center.y + box.halfExtents.y;
    rcMarkConvexPolyArea(&ctx, verts, 4, bottom - s.agentHeight, top, RC_NULL_AREA, *chf);
  };
  for (const NavBox& box : _blockers) cutBox(box);
  for (const auto& [id, box] : _carves) cutBox(box);

  // Erosion comes after the cutting, so the agent's radius is kept clear around holes and boxes as
  // well as along outer edges. Regions are grown from the distance field, so it must exist first.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return {};
  }
  RecastPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
      cset->nconts == 0) {
    return {};
  }
  RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0) {
    return {};
  }
  RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    return {};
  }
  // The area id is the area mask; Detour filters on flags, so flags carry the same bits.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i];

  // The parameters only point into pmesh and dmesh, which therefore have to live until
  // dtCreateNavMeshData has packed them.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = tx;
  // Detour calls the second grid axis y; here it runs along z.
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cs;
  params.ch = ch;
  params.buildBvTree = true;

  // The limit was fixed in Prepare by the bits left for polygon indices; a tile above it could not
  // be addressed by Detour's references.
  const int maxPolys = _mesh->getParams()->maxPolys;
  if (pmesh->npolys > maxPolys) {
    errors.push_back(
        fmt::format("Navigation mesh build: tile ({0}, {1}) has {2} polygons, more than {3}; left out", tx,
                    tz, pmesh->npolys, maxPolys));
    return {};
  }
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    errors.push_back(fmt::format("Navigation mesh build: tile ({0}, {1}) could not be packed", tx, tz));
    return {};
  }
  TileData tile;
  // dtCreateNavMeshData allocates with Detour's allocator, which matches the deleter of TileData.
  tile.data.reset(data);
  tile.size = dataSize;
  return tile;
}

// Replaces whatever is at the grid position; an empty tile just clears it. The old tile has to go
// first because Detour refuses to add one at an occupied position. Polygon references into the
// removed tile become invalid.
void NavMesh::InstallTile(int tx, int tz, TileData tile) {
  const dtTileRef old = _mesh->getTileRefAt(tx, tz, 0);
  if (old != 0) {
    _mesh->removeTile(old, nullptr, nullptr);
    // The count follows each removal and addition, as FindNearest uses zero to skip searching an
    // empty mesh.
    --_tileCount;
  }
  if (!tile.data) return;
  // On success the mesh owns the memory (and frees it with dtFree).
  if (dtStatusFailed(_mesh->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    Debug::LogErrorF("Navigation mesh build: tile ({0}, {1}) could not be added", tx, tz);
    return;
  }
  tile.data.release();
  ++_tileCount;
}

void NavMesh::BuildTile(int tx, int tz) {
  std::vector<std::string> errors;
  TileData tile = MakeTile(tx, tz, errors);
  for (const std::string& e : errors) Debug::LogError(e);
  InstallTile(tx, tz, std::move(tile));
}

void NavMesh::BuildAllTiles() {
  // Tiles are independent until they are added to the mesh: voxelise them on several threads,
  // then add them (and report their errors) in tile order, so the result never depends on timing.
  const int count = _tilesX * _tilesZ;
  // Sized up front so that each worker writes only to the slots of its own tiles; the vectors
  // never grow while threads run, and no lock is needed.
  std::vector<TileData> tiles(static_cast<size_t>(count));
  std::vector<std::vector<std::string>> errors(static_cast<size_t>(count));
  std::atomic<int> next{0};
  auto work = [&] {
    // The atomic counter hands each tile index to exactly one thread, and a thread that finishes
    // early simply takes the next. In a grid 5 wide, index 7 is tile (2, 1).
    for (int i = next++; i < count; i = next++) {
      tiles[static_cast<size_t>(i)] = MakeTile(i % _tilesX, i / _tilesX, errors[static_cast<size_t>(i)]);
    }
  };
  const int wanted = _settings.buildThreads > 0 ? _settings.buildThreads
                                                : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0, which becomes 1. At most 8 threads run and never more than
  // there are tiles: 16 wanted for 3 tiles gives 3.
  const int threads = std::clamp(wanted, 1, std::max(1, std::min(8, count)));
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread does its share through work() too.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // Joining comes before the results are read; the loop below may then use the slots without
  // synchronisation.
  for (std::thread& t : pool) t.join();
  for (int i = 0; i < count; ++i) {
    for (const std::string& e : errors[static_cast<size_t>(i)]) Debug::LogError(e);
    InstallTile(i % _tilesX, i / _tilesX, std::move(tiles[static_cast<size_t>(i)]));
  }
}

// Rebuilds from the current _carves, so callers change that list first. Tiles are replaced one
// after another on the calling thread.
void NavMesh::RebuildTilesUnder(const NavBox& box) {
  if (_tilesX == 0 || _tilesZ == 0) return;
  const auto corners = BoxCorners(box);
  glm::vec3 lo = corners[0], hi = corners[0];
  for (const glm::vec3& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  // Erosion reaches the agent radius beyond the box; neighbouring tiles see it through their border.
  const float reach = _settings.agentRadius + 4.0f * _settings.cellSize;
  const float tileWorld = static_cast<float>(_settings.tileSize) * _settings.cellSize;
  // Clamped while still a float, so a position far away cannot overflow the conversion to int.
  auto tileIndex = [&](float v, float origin, int count) {
    const float t = std::floor((v - origin) / tileWorld);
    return static_cast<int>(std::clamp(t, 0.0f, static_cast<float>(count - 1)));
  };
  // Without this check the clamping in tileIndex would rebuild edge tiles for a box that lies
  // entirely beside the mesh.
  if (hi.x + reach < _bmin.x || lo.x - reach > _bmax.x || hi.z + reach < _bmin.z || lo.z - reach > _bmax.z)
    return;
  const int x0 = tileIndex(lo.x - reach, _bmin.x, _tilesX), x1 = tileIndex(hi.x + reach, _bmin.x, _tilesX);
  const int z0 = tileIndex(lo.z - reach, _bmin.z, _tilesZ), z1 = tileIndex(hi.z + reach, _bmin.z, _tilesZ);
  for (int tz = z0; tz <= z1; ++tz) {
    for (int tx = x0; tx <= x1; ++tx) BuildTile(tx, tz);
  }
}

// Returns the id to pass to RemoveCarve, or 0 for a refused box. The box is stored before the
// rebuild because MakeTile reads it from _carves. A box outside the mesh still gets an id, though
// no tile changes.
std::uint32_t NavMesh::AddCarve(const NavBox& box) {
  if (!ValidBox(box)) {
    Debug::LogError("Navigation obstacle ignored: needs finite values and a size above zero");
    return 0;
  }
  const std::uint32_t id = _nextCarveId++;
  _carves.emplace(id, box);
  RebuildTilesUnder(box);
  return id;
}

// An unknown id, or one already removed, does nothing. Ground under other carves stays cut, since
// the tiles are rebuilt with those still listed.
void NavMesh::RemoveCarve(std::uint32_t carveId) {
  const auto it = _carves.find(carveId);
  if (it == _carves.end()) return;
  // Copied because erasing the entry destroys the stored box, which the rebuild still needs.
  const NavBox box = it->second;
  _carves.erase(it);
  RebuildTilesUnder(box);
}

int NavMesh::PolygonCount() const {
  int count = 0;
  const dtNavMesh& mesh = *_mesh;
  // Walks Detour's tile slots, not grid positions; a slot without a header is free.
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

// Finds the polygon point nearest to the centre among polygons touching the box and passing the
// filter. A polyRef of 0 means none was found. The point itself may lie outside the box, because a
// large polygon can touch the box with one part only.
NavMesh::Nearest NavMesh::FindNearest(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const dtQueryFilter& filter) const {
  Nearest result;
  if (_tileCount == 0 || !Finite(center) || !Finite(halfExtents)) return result;
  // Clip the search box to the mesh: nothing lies outside, and Detour's tile arithmetic must not
  // see coordinates far beyond the grid.
  const glm::vec3 lo = glm::max(center - halfExtents, _bmin);
  const glm::vec3 hi = glm::min(center + halfExtents, _bmax);
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return result;
  const glm::vec3 boxCenter = (lo + hi) * 0.5f;
  const glm::vec3 boxHalf = (hi - lo) * 0.5f;
  // Distances are measured from the caller's point, not from the middle of the clipped box; the
  // two differ as soon as clipping moves a side.
  const float c[3] = {center.x, center.y, center.z};
  const float qc[3] = {boxCenter.x, boxCenter.y, boxCenter.z};
  const float qh[3] = {boxHalf.x, boxHalf.y, boxHalf.z};
  NearestPolyQuery nearest(*_query, c);
  if (dtStatusFailed(_query->queryPolygons(qc, qh, &filter, &nearest)) || nearest.BestRef() == 0)
    return result;
  result.polyRef = nearest.BestRef();
  result.position = glm::vec3(nearest.Best()[0], nearest.Best()[1], nearest.Best()[2]);
  result.distanceSquared = nearest.BestDistance();
  return result;
}

// Searches a cube and then applies the true distance, as the cube's corners reach further. With a
// limit of 2, a point 1.5 away in both x and z has a squared distance of 4.5, above 4, and is
// refused.
std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance,
                                                  int areaMask) const {
  if (!Finite(point) || !std::isfinite(maxDistance) || maxDistance < 0.0f || (areaMask & 0xffff) == 0) {
    return std::nullopt;
  }
  const dtQueryFilter filter = MakeFilter(areaMask);
  const Nearest nearest = FindNearest(point, glm::vec3(maxDistance), filter);
  if (nearest.polyRef == 0 || nearest.distanceSquared > maxDistance * maxDistance) return std::nullopt;
  // The flags equal the area mask given in MakeTile, so the hit reports the kind of ground
  // directly.
  unsigned short flags = 0;
  _mesh->getPolyFlags(static_cast<dtPolyRef>(nearest.polyRef), &flags);
  return NavMeshHit{nearest.position, std::sqrt(nearest.distanceSquared), static_cast<int>(flags)};
}

// Works in three steps: snap both ends to the mesh, find the corridor of polygons between them,
// then pull it tight into corners. Any failure returns the path without corners. The searches
// share the node pool inside _query, so calls on one mesh must not overlap in time.
NavMeshPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask) const {
  NavMeshPath path;
  if ((areaMask & 0xffff) == 0) return path;
  const dtQueryFilter filter = MakeFilter(areaMask);
  // Each end may be up to 2 units off the mesh along each axis; beyond that there is no path.
  const glm::vec3 extents(2.0f);
  const Nearest start = FindNearest(from, extents, filter);
  const Nearest end = FindNearest(to, extents, filter);
  if (start.polyRef == 0 || end.polyRef == 0) return path;

  const auto startRef = static_cast<dtPolyRef>(start.polyRef);
  const auto endRef = static_cast<dtPolyRef>(end.polyRef);
  const float sp[3] = {start.position.x, start.position.y, start.position.z};
  float ep[3] = {end.position.x, end.position.y, end.position.z};
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  const dtStatus status =
      _query->findPath(startRef, endRef, sp, ep, &filter, polys.data(), &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;
  // When the target cannot be reached, Detour returns the corridor to the polygon that came
  // closest, so a different last polygon reveals a partial path.
  const bool partial = polys[static_cast<size_t>(polyCount - 1)] != endRef;
  if (partial) {
    float closest[3];
    if (dtStatusSucceed(
            _query->closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], ep, closest, nullptr))) {
      // The end is moved onto the last polygon reached, so the corners stop at the reachable point
      // nearest the target.
      rcVcopy(ep, closest);
    }
  }
  std::vector<float> straight(kMaxStraightPath * 3);
  int straightCount = 0;
  if (dtStatusFailed(_query->findStraightPath(sp, ep, polys.data(), polyCount, straight.data(), nullptr,
                                              nullptr, &straightCount, kMaxStraightPath, 0))) {
    return path;
  }
  // Set only once the corners are known, so a failed straightening does not leave a path marked as
  // usable.
  path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  for (int i = 0; i < straightCount; ++i) {
    path.corners.emplace_back(straight[static_cast<size_t>(i) * 3], straight[static_cast<size_t>(i) * 3 + 1],
                              straight[static_cast<size_t>(i) * 3 + 2]);
  }
  return path;
}

}  // namespace burrow
