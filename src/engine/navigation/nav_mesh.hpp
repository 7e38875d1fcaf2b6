#pragma once
// The level's navigation mesh: built once at level load from the level's walkable polygons (Recast
// voxelisation, one Detour tiled mesh), then queried by the game and walked by agents (NavWorld).
// Each polygon's Detour flags are its area mask, so an area mask is a Detour include filter.
// Building is deterministic: the same source and settings give the same mesh, so its tiles can be
// stored and put back (FromTiles) instead of voxelised at every start.
//
// Not thread-safe: queries share one Detour query object. Carving (obstacles) rebuilds the tiles
// under the box at once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/nav_mesh_source.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace burrow {

// The point SamplePosition found.
struct NavMeshHit {
  glm::vec3 position{0.0f};
  float distance = 0.0f;  // straight-line distance from the sampled point
  int mask = 0;           // area mask of the polygon the point lies on
};

enum class NavMeshPathStatus {
  Complete,  // reaches the requested end
  Partial,   // ends at the reachable point nearest to the requested end
  Invalid,   // start or end is not near the mesh
};

struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  // Straight-line corners from start to end, both included; empty when Invalid.
  std::vector<glm::vec3> corners;
  // Length of the corner polyline, world units.
  float Length() const;
};

// One tile of a built mesh as Detour packs it: what a navmesh cache stores and gives back.
struct NavMeshTile {
  int x = 0;  // tile column and row in the mesh's tile grid
  int z = 0;
  std::vector<unsigned char> data;

  bool operator==(const NavMeshTile&) const = default;
};

class NavMesh {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Only Build makes meshes (the key is private); public so make_unique can call it.
  explicit NavMesh(Key) {}

  // Builds the mesh. Bad polygons (too few points, crossing edges, non-finite values, unknown area
  // bits) and bad boxes are reported with their index and name and left out; the rest is built.
  // Never fails: with nothing walkable the mesh is empty and every query finds nothing.
  static std::unique_ptr<NavMesh> Build(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings = {});

  // The mesh Build would make from the same source and settings, with its tiles taken from an
  // earlier build (Tiles()) instead of voxelised again. Only the tiles are taken: the source is still
  // read (and its bad polygons reported) because obstacles rebuild tiles from it. Tiles that lie
  // off the grid, repeat, fail the structure checks or are refused by Detour give no mesh and the
  // reason in `problem`.
  static std::unique_ptr<NavMesh> FromTiles(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                            const std::vector<NavMeshTile>& tiles, std::string& problem);
  // The tiles as they stand now (obstacle carves included), in grid order.
  std::vector<NavMeshTile> Tiles() const;

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The nearest mesh point within a sphere of maxDistance around point, on a polygon whose area
  // shares a bit with areaMask. Nothing when there is none (or when an argument is not finite or
  // maxDistance is negative).
  std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance, int areaMask) const;

  // Shortest path over polygons of areaMask. Start and end are first moved to the nearest mesh
  // point of those areas within a box of half size 2 around them.
  NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask) const;

  // Cuts a box out of the mesh (plus the agent radius around it) until RemoveCarve: the tiles under
  // it are rebuilt now. Ground is cut from the box's bottom minus the agent height (nobody fits
  // under it) up to its top. Returns 0 for a degenerate box (reported).
  std::uint32_t AddCarve(const NavBox& box);
  // Gives the ground back; unknown ids are ignored.
  void RemoveCarve(std::uint32_t carveId);

  const NavMeshBuildSettings& Settings() const { return _settings; }
  bool Empty() const { return _tileCount == 0; }
  int TileCount() const { return _tileCount; }
  int PolygonCount() const;
  // Mesh bounds (the voxel grid); meaningless when Empty.
  glm::vec3 BoundsMin() const { return _bmin; }
  glm::vec3 BoundsMax() const { return _bmax; }

  // For NavWorld's crowd: the Detour objects behind this mesh (owned here, live as long as it).
  dtNavMesh* Detour() const { return _mesh.get(); }
  dtNavMeshQuery* Query() const { return _query.get(); }

  // Nearest point of a polygon passing filter inside the box center ± halfExtents, measured in
  // straight lines from center; polygon ref 0 when none. Used by queries and by the crowd.
  struct Nearest {
    std::uint64_t polyRef = 0;
    glm::vec3 position{0.0f};
    float distanceSquared = 0.0f;
  };
  Nearest FindNearest(const glm::vec3& center, const glm::vec3& halfExtents,
                      const dtQueryFilter& filter) const;

 private:
  struct Triangle {
    glm::vec3 a, b, c;
    glm::vec3 bmin, bmax;
  };
  struct Surface {
    std::vector<Triangle> triangles;
    glm::vec3 bmin, bmax;
    float height = 0.0f;
    unsigned char area = 0;  // 0: hole
    // Overlaps walkable ground of another area at its height, so its area must be painted in order.
    bool paint = false;
  };
  struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
    void operator()(unsigned char* data) const;
  };
  // One tile's packed Detour data, not yet in the mesh.
  struct TileData {
    std::unique_ptr<unsigned char, DetourDeleter> data;
    int size = 0;
  };

  // Reads the source and sets up an empty Detour mesh over its grid, without tiles.
  static std::unique_ptr<NavMesh> Prepare(const NavMeshSource& source, const NavMeshBuildSettings& settings);
  // Voxelises one tile from the source, blockers and carves; touches nothing (safe on threads).
  TileData MakeTile(int tx, int tz, std::vector<std::string>& errors) const;
  // Replaces the tile at (tx, tz) with the given data (or removes it when there is none).
  void InstallTile(int tx, int tz, TileData tile);
  void BuildTile(int tx, int tz);
  void BuildAllTiles();
  void RebuildTilesUnder(const NavBox& box);

  NavMeshBuildSettings _settings;
  std::vector<Surface> _surfaces;
  std::vector<NavBox> _blockers;
  std::map<std::uint32_t, NavBox> _carves;
  std::uint32_t _nextCarveId = 1;
  glm::vec3 _bmin{0.0f};
  glm::vec3 _bmax{0.0f};
  int _tilesX = 0;
  int _tilesZ = 0;
  int _tileCount = 0;
  std::unique_ptr<dtNavMesh, DetourDeleter> _mesh;
  std::unique_ptr<dtNavMeshQuery, DetourDeleter> _query;
};

}  // namespace burrow
