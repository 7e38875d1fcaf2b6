#pragma once
// Bakes navigation meshes: the first start builds a level's mesh and stores its tiles in a folder
// (one file per level and key, see NavMeshCacheFile); later starts load them instead of voxelising
// again. A file is used only when everything in it checks out: a stale, truncated, damaged or
// foreign file is reported with its path and the reason, and the mesh is built and stored afresh.
// The caller chooses the folder; the engine knows nothing of where a game keeps its data.
//
// Main thread only (it reads and writes through PersistentData).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/navigation/nav_mesh.hpp"

namespace burrow {

class NavMeshCache {
 public:
  explicit NavMeshCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return _folder; }

  // <folder>/<level>-<key in 16 hex digits>.nav; the level name is cut down to letters, digits,
  // '-' and '_' (at most 64 of them, "level" when none is left), so it can never name a path.
  std::filesystem::path FilePath(std::string_view levelName, std::uint64_t key) const;

  // The level's mesh, from its cache file when that is sound, else built (and the file written,
  // replacing the level's files of other keys). Logs the load or build time. Never fails: a folder
  // that cannot be written is a warning and the built mesh is still returned.
  std::unique_ptr<NavMesh> LoadOrBuild(std::string_view levelName, const NavMeshSource& source,
                                       const NavMeshBuildSettings& settings = {}) const;

  // NavMesh::Build with its time and polygon count logged; for meshes nobody caches.
  static std::unique_ptr<NavMesh> Build(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings = {});

 private:
  std::unique_ptr<NavMesh> TryLoad(const std::filesystem::path& path, std::uint64_t key,
                                   const NavMeshSource& source, const NavMeshBuildSettings& settings) const;
  void Store(std::string_view levelName, std::uint64_t key, const NavMesh& mesh) const;

  std::filesystem::path _folder;
};

}  // namespace burrow
