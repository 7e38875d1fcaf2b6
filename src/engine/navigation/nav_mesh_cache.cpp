/*
 * Gets a level's navmesh from disk when possible and otherwise builds and saves it. LoadOrBuild
 * derives a key from the source and settings; the key is part of the file name and is checked
 * again inside the file, so changed input leads to a different file. TryLoad answers null for a
 * missing or refused file, which sends LoadOrBuild on to Build and then Store. Store cleans up the
 * level's other files once the new one is written.
 */
#include "engine/navigation/nav_mesh_cache.hpp"

#include <chrono>
#include <string>

#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_cache_file.hpp"
#include "engine/navigation/nav_mesh_cache_key.hpp"
#include "engine/storage/persistent_data.hpp"

namespace burrow {
namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr std::string_view kExtension = ".nav";
// A 64-bit key in hex. Must match the {1:016x} in FilePath, or IsLevelCacheFile stops recognising
// the files written there.
constexpr std::size_t kKeyDigits = 16;

// Unwanted characters are dropped, not replaced: "Cave 2/b" becomes "Cave2b-". The length limit
// counts the characters kept, not those read.
std::string FilePrefix(std::string_view levelName) {
  std::string name;
  for (const char c : levelName) {
    if (name.size() == kMaxNameLength) break;
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (plain) name.push_back(c);
  }
  if (name.empty()) name = "level";
  return name + "-";
}

// Whether a file in the folder is this level's cache file for some key.
bool IsLevelCacheFile(std::string_view fileName, std::string_view prefix) {
  // The exact length keeps levels with similar names apart: for prefix "cave-" a name has 5 + 16 +
  // 4 = 25 characters, so "cave-2-<key>.nav" with 27 does not match. It also keeps the substr
  // below in range.
  if (fileName.size() != prefix.size() + kKeyDigits + kExtension.size()) return false;
  if (!fileName.starts_with(prefix) || !fileName.ends_with(kExtension)) return false;
  for (const char c : fileName.substr(prefix.size(), kKeyDigits)) {
    // Lowercase digits suffice because FilePath formats the key with 'x'.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::filesystem::path NavMeshCache::FilePath(std::string_view levelName, std::uint64_t key) const {
  // Zero padding gives every key the same width: 0xab becomes 00000000000000ab.
  return _folder / fmt::format("{0}{1:016x}{2}", FilePrefix(levelName), key, kExtension);
}

std::unique_ptr<NavMesh> NavMeshCache::Build(const NavMeshSource& source,
                                             const NavMeshBuildSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  auto mesh = NavMesh::Build(source, settings);
  Debug::LogF("Navigation: navmesh built in {0:.1f} ms ({1} polygons)", MillisecondsSince(start),
              mesh->PolygonCount());
  return mesh;
}

std::unique_ptr<NavMesh> NavMeshCache::LoadOrBuild(std::string_view levelName, const NavMeshSource& source,
                                                   const NavMeshBuildSettings& settings) const {
  // Started before the key is computed, so the logged load time includes hashing the source as
  // well as reading and decoding. Build takes its own time from scratch.
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t key = NavMeshCacheKey(source, settings);
  const std::filesystem::path path = FilePath(levelName, key);
  if (auto mesh = TryLoad(path, key, source, settings)) {
    Debug::LogF("Navigation: navmesh loaded from cache in {0:.1f} ms", MillisecondsSince(start));
    return mesh;
  }
  auto mesh = Build(source, settings);
  Store(levelName, key, *mesh);
  return mesh;
}

std::unique_ptr<NavMesh> NavMeshCache::TryLoad(const std::filesystem::path& path, std::uint64_t key,
                                               const NavMeshSource& source,
                                               const NavMeshBuildSettings& settings) const {
  // Logs the reason and yields the null that makes the caller rebuild.
  auto rejected = [&](std::string_view why) {
    Debug::LogWarningF("Navigation: navmesh cache {0} not used: {1}; rebuilding", path.string(), why);
    return nullptr;
  };
  const TextReadResult read = PersistentData::ReadText(path);
  // Tested before the general failure so that a first start logs a plain line and not a warning.
  if (read.notFound) {
    Debug::LogF("Navigation: no navmesh cache at {0} yet; building", path.string());
    return nullptr;
  }
  if (!read) return rejected(read.error);
  const NavMeshCacheFile::Decoded decoded = NavMeshCacheFile::Decode(*read.value, key);
  if (!decoded.tiles) return rejected(decoded.problem);
  std::string problem;
  auto mesh = NavMesh::FromTiles(source, settings, *decoded.tiles, problem);
  if (!mesh) return rejected(problem);
  return mesh;
}

// The new file is written before old ones are deleted, and a failed write returns early, so the
// level's earlier files then stay in place.
void NavMeshCache::Store(std::string_view levelName, std::uint64_t key, const NavMesh& mesh) const {
  const std::filesystem::path path = FilePath(levelName, key);
  const StorageResult written = PersistentData::WriteText(path, NavMeshCacheFile::Encode(key, mesh.Tiles()));
  if (!written) {
    Debug::LogWarningF("Navigation: navmesh cache {0} not written: {1}", path.string(), written.error);
    return;
  }
  // Files of this level's earlier geometry are never read again.
  const std::string prefix = FilePrefix(levelName);
  const std::string current = path.filename().string();
  const FolderListResult files = PersistentData::List(_folder);
  // The new file is already stored; a folder that cannot be listed just keeps its old files.
  if (!files) return;
  for (const std::string& name : *files.value) {
    if (name == current || !IsLevelCacheFile(name, prefix)) continue;
    // A file that cannot be deleted is reported and the loop goes on with the next.
    if (const StorageResult removed = PersistentData::DeleteFile(_folder / name); !removed) {
      Debug::LogWarningF("Navigation: old navmesh cache not removed: {0}", removed.error);
    }
  }
}

}  // namespace burrow
