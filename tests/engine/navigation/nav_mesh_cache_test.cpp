/*
 * Drives the navmesh cache through a temporary folder: build and store on the first start, load on
 * later ones, and rebuild when the stored file does not fit. The fixture's Load empties the log
 * before it asks the cache for the yard level, so the log lines show which way the mesh came.
 * Comparing tiles and query answers then shows that a loaded mesh equals a built one. The damage
 * table alters a good file, and the parameterised test expects one warning, a rebuild and a fresh
 * file that the next start loads.
 */
#include "engine/navigation/nav_mesh_cache.hpp"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_hash.hpp"
#include "engine/navigation/nav_mesh_cache_file.hpp"
#include "engine/navigation/nav_mesh_cache_key.hpp"
#include "engine/storage/persistent_data.hpp"
#include "nav_test_level.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::kPlatform;
using test::kUnderground;
using test::kWorm;

// Both ways give the same mesh, so these log texts are how the tests tell a build from a load.
// They stop at the word "in", so what follows it need not match.
constexpr const char* kBuilt = "Navigation: navmesh built in";
constexpr const char* kLoaded = "Navigation: navmesh loaded from cache in";

std::string ReadFile(const std::filesystem::path& path) {
  return PersistentData::ReadText(path).value.value_or("");
}

// ASSERT in a helper leaves only the helper, so after a failed write the calling test records the
// failure but runs on.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  ASSERT_TRUE(PersistentData::WriteText(path, bytes));
}

// The same queries on two meshes give the same answers.
void ExpectSameAnswers(const NavMesh& a, const NavMesh& b) {
  EXPECT_EQ(a.PolygonCount(), b.PolygonCount());
  EXPECT_EQ(a.TileCount(), b.TileCount());
  // Five points and five masks give 25 samples and 25 * 5 = 125 paths on both meshes. Some starts
  // have no ground of the given mask in reach, such as (5, 0, 5) with kWorm, so failed answers are
  // compared as well.
  const glm::vec3 points[] = {{5, 0, 5}, {25, 0, 5}, {40, 0, 10}, {45, -3, 15}, {14, 0, 13}};
  const int masks[] = {kPlatform, kWorm, kUnderground, kPlatform | kWorm, kNavAllAreas};
  for (const glm::vec3& from : points) {
    for (const int mask : masks) {
      const auto hitA = a.SamplePosition(from, 4, mask), hitB = b.SamplePosition(from, 4, mask);
      ASSERT_EQ(hitA.has_value(), hitB.has_value());
      if (hitA) {
        EXPECT_EQ(hitA->position, hitB->position);
        EXPECT_EQ(hitA->mask, hitB->mask);
      }
      for (const glm::vec3& to : points) {
        const NavMeshPath pathA = a.CalculatePath(from, to, mask), pathB = b.CalculatePath(from, to, mask);
        EXPECT_EQ(pathA.status, pathB.status);
        EXPECT_EQ(pathA.corners, pathB.corners);
      }
    }
  }
}

class NavMeshCacheTest : public ::testing::Test {
 protected:
  std::unique_ptr<NavMesh> Load(const NavMeshSource& source = test::YardSource()) {
    log.Clear();
    return cache.LoadOrBuild("yard", source);
  }
  // Uses default settings for the key, as Load passes none; with other settings the name would
  // point at a different file.
  std::filesystem::path YardFile() const {
    return cache.FilePath("yard", NavMeshCacheKey(test::YardSource(), {}));
  }

  // Declared before the cache because members are initialised in declaration order and the cache's
  // folder is built from dir.
  test::TempDir dir;
  NavMeshCache cache{dir.Path() / "NavCache"};
  LogCapture log;
};

TEST_F(NavMeshCacheTest, FirstStartBuildsAndStoresLaterStartsLoadTheSameMesh) {
  const auto built = Load();
  EXPECT_TRUE(log.Contains(LogLevel::Info, kBuilt));
  EXPECT_FALSE(log.Contains(LogLevel::Info, kLoaded));
  ASSERT_TRUE(PersistentData::FileExists(YardFile()));

  const auto loaded = Load();
  EXPECT_TRUE(log.Contains(LogLevel::Info, kLoaded));
  EXPECT_FALSE(log.Contains(LogLevel::Info, kBuilt));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

  // Polygons, areas and flags come back byte for byte, and so do the answers.
  EXPECT_EQ(loaded->Tiles(), built->Tiles());
  EXPECT_EQ(loaded->BoundsMin(), built->BoundsMin());
  EXPECT_EQ(loaded->BoundsMax(), built->BoundsMax());
  ExpectSameAnswers(*built, *loaded);
}

TEST_F(NavMeshCacheTest, ObstaclesCarveALoadedMeshAsTheyCarveABuiltOne) {
  // Carving rebuilds tiles from the level's ground, which a loaded mesh must still know.
  const auto built = cache.LoadOrBuild("gate", test::GateSource());
  const auto loaded = cache.LoadOrBuild("gate", test::GateSource());
  const std::uint32_t a = built->AddCarve(test::GateBox());
  const std::uint32_t b = loaded->AddCarve(test::GateBox());
  EXPECT_EQ(loaded->Tiles(), built->Tiles());
  const NavMeshPath closed = loaded->CalculatePath({3, 0, 5}, {21, 0, 5}, kNavAllAreas);
  EXPECT_EQ(closed.status, NavMeshPathStatus::Partial);
  EXPECT_EQ(closed.corners, built->CalculatePath({3, 0, 5}, {21, 0, 5}, kNavAllAreas).corners);
  built->RemoveCarve(a);
  loaded->RemoveCarve(b);
  EXPECT_EQ(loaded->Tiles(), built->Tiles());
}

TEST_F(NavMeshCacheTest, NothingWalkableIsCachedAsAnEmptyMesh) {
  NavMeshSource hole;
  hole.surfaces.push_back(test::Rect(0, 0, 10, 10, 0, kNavAreaNotWalkable));
  // An empty result has to be stored too, or a level without walkable ground would be built again
  // at every start.
  EXPECT_TRUE(Load(hole)->Empty());
  const auto loaded = Load(hole);
  EXPECT_TRUE(log.Contains(LogLevel::Info, kLoaded));
  EXPECT_TRUE(loaded->Empty());
  EXPECT_FALSE(loaded->SamplePosition({5, 0, 5}, 5, kNavAllAreas).has_value());
}

TEST_F(NavMeshCacheTest, ANewGeometryReplacesTheLevelsOldFileAndLeavesOtherLevelsAlone) {
  Load();
  cache.LoadOrBuild("gate", test::GateSource());
  NavMeshSource moved = test::YardSource();
  // Moving a blocker changes the key and with it the file name, so the old file would stay behind
  // unless the cache removed it. The gate file belongs to another level name and must survive.
  moved.blockers[0].center.z += 1.0f;
  Load(moved);
  EXPECT_TRUE(log.Contains(LogLevel::Info, kBuilt));
  EXPECT_FALSE(PersistentData::FileExists(YardFile()));
  EXPECT_TRUE(PersistentData::FileExists(cache.FilePath("yard", NavMeshCacheKey(moved, {}))));
  EXPECT_TRUE(PersistentData::FileExists(cache.FilePath("gate", NavMeshCacheKey(test::GateSource(), {}))));
}

TEST_F(NavMeshCacheTest, LevelNamesNeverReachOutsideTheFolder) {
  const std::uint64_t key = 0x0123456789abcdefull;
  // Letters survive, while spaces, dots and slashes are dropped; a name with nothing left becomes
  // "level". The key is padded to 16 hex digits, so its leading zero stays.
  EXPECT_EQ(cache.FilePath("Rustwater Flats", key).filename(), "RustwaterFlats-0123456789abcdef.nav");
  EXPECT_EQ(cache.FilePath("../../etc/passwd", key).filename(), "etcpasswd-0123456789abcdef.nav");
  EXPECT_EQ(cache.FilePath("", key).filename(), "level-0123456789abcdef.nav");
  EXPECT_EQ(cache.FilePath("..", key).filename(), "level-0123456789abcdef.nav");
  // Of the 200 characters 64 are kept, then come a dash, 16 hex digits of the key and the 4
  // characters of ".nav": 85 in all.
  EXPECT_EQ(cache.FilePath(std::string(200, 'a'), key).filename().string().size(), 64u + 1u + 16u + 4u);
  for (const char* name : {"../../etc/passwd", "a/b", "..", ""}) {
    EXPECT_EQ(cache.FilePath(name, key).parent_path(), cache.Folder()) << name;
  }
}

TEST_F(NavMeshCacheTest, AFolderThatCannotBeWrittenStillGivesTheMesh) {
  // A file where the folder should be: nothing can be stored below it.
  WriteFile(dir.Path() / "blocked", "x");
  const NavMeshCache blocked(dir.Path() / "blocked");
  log.Clear();
  const auto mesh = blocked.LoadOrBuild("yard", test::YardSource());
  EXPECT_GT(mesh->PolygonCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not written"));
}

// What happens to the stored file before the next start.
struct BadFileCase {
  const char* name;
  std::function<std::string(const std::string& file)> damage;
  const char* reason;  // part of the warning
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
  *os << c.name;
}

// Rewrites the file's tiles with a valid header and checksum, so only the tile checks can object.
std::string WithTiles(const std::string& file, const std::function<void(std::vector<NavMeshTile>&)>& edit) {
  const std::uint64_t key = NavMeshCacheKey(test::YardSource(), {});
  // Decoding with the file's own key must succeed, as the result is dereferenced unchecked; the
  // damage functions therefore need an intact file.
  auto tiles = *NavMeshCacheFile::Decode(file, key).tiles;
  edit(tiles);
  return NavMeshCacheFile::Encode(key, tiles);
}

std::string Patched(std::string file, std::size_t at, char value) {
  file[at] = value;
  return file;
}

// Changes one payload byte and seals the file again (size and checksum), as a writer with a bug
// would: only the payload's own structure is wrong.
std::string ResealedWith(std::string file, std::size_t payloadAt, char value) {
  file[NavMeshCacheFile::kHeaderSize + payloadAt] = value;
  nav::Fnv1a64 hash;
  hash.Bytes(std::string_view(file).substr(NavMeshCacheFile::kHeaderSize));
  const std::uint64_t checksum = hash.Value();
  // The checksum goes into header bytes 24 to 31, lowest byte first: i = 0 writes bits 0 to 7 at
  // 24, i = 7 writes bits 56 to 63 at 31.
  for (int i = 0; i < 8; ++i)
    file[24 + static_cast<std::size_t>(i)] = static_cast<char>((checksum >> (8 * i)) & 0xffu);
  return file;
}

// The reason text pins which check objects, so a case cannot pass by failing somewhere else.
// Payload byte 3 belongs to the tile count and byte 4 + 8 + 3 = 15 to the first tile's size; 0x7f
// there claims far more than the file holds. XOR with the nonzero 0x5a changes the byte whatever
// it was.
const BadFileCase kBadFiles[] = {
    {"Empty", [](const std::string&) { return std::string(); }, "truncated"},
    {"TruncatedHeader", [](const std::string& f) { return f.substr(0, 20); }, "truncated"},
    {"TruncatedTiles", [](const std::string& f) { return f.substr(0, f.size() / 2); }, "truncated"},
    {"TrailingBytes", [](const std::string& f) { return f + "junk"; }, "trailing bytes"},
    {"WrongMagic", [](const std::string& f) { return Patched(f, 0, 'X'); }, "wrong magic"},
    {"WrongVersion", [](const std::string& f) { return Patched(f, 4, 99); }, "format version 99"},
    {"Stale",
     [](const std::string& f) {
       // The tiles are intact but sealed under the key of another geometry, and the file keeps the
       // yard's name, so only the key stored inside it gives it away.
       NavMeshSource other = test::YardSource();
       other.surfaces[0].height = 1.0f;
       return NavMeshCacheFile::Encode(
           NavMeshCacheKey(other, {}),
           *NavMeshCacheFile::Decode(f, NavMeshCacheKey(test::YardSource(), {})).tiles);
     },
     "stale"},
    {"CorruptedByte",
     [](const std::string& f) { return Patched(f, f.size() - 100, f[f.size() - 100] ^ 0x5a); }, "checksum"},
    {"TileCountPastTheEnd", [](const std::string& f) { return ResealedWith(f, 3, 0x7f); },
     "tile count exceeds"},
    {"TileSizePastTheEnd", [](const std::string& f) { return ResealedWith(f, 4 + 8 + 3, 0x7f); },
     "runs past the end"},
    {"TileShorterThanItsHeader",
     [](const std::string& f) { return WithTiles(f, [](auto& t) { t[0].data.resize(2); }); },
     "shorter than a tile header"},
    {"TileOffTheGrid", [](const std::string& f) { return WithTiles(f, [](auto& t) { t[0].x = 1000; }); },
     "outside the"},
    {"TileTwice", [](const std::string& f) { return WithTiles(f, [](auto& t) { t.push_back(t[0]); }); },
     "twice"},
    {"TileMovedToAnotherCell",
     [](const std::string& f) {
       // Both cells stay on the grid and stay unique, so only comparing the cell with the one
       // recorded in the tile's data finds the swap.
       return WithTiles(f, [](auto& t) {
         std::swap(t[0].x, t[1].x);
         std::swap(t[0].z, t[1].z);
       });
     },
     "the data is for tile"},
    {"TileCutShort",
     [](const std::string& f) {
       return WithTiles(f, [](auto& t) { t[0].data.resize(t[0].data.size() - 4); });
     },
     "where the header describes"},
};

class NavMeshCacheBadFileTest : public NavMeshCacheTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(NavMeshCacheBadFileTest, IsReportedRebuiltAndRewritten) {
  const auto built = Load();
  const std::filesystem::path file = YardFile();
  WriteFile(file, GetParam().damage(ReadFile(file)));

  const auto rebuilt = Load();
  ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
  const std::string warning = log.Messages(LogLevel::Warning)[0];
  EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
  EXPECT_NE(warning.find(GetParam().reason), std::string::npos) << warning;
  EXPECT_TRUE(log.Contains(LogLevel::Info, kBuilt));
  EXPECT_EQ(rebuilt->Tiles(), built->Tiles());

  // The rebuilt mesh replaced the bad file: the next start loads it.
  const auto next = Load();
  EXPECT_TRUE(log.Contains(LogLevel::Info, kLoaded));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(next->Tiles(), built->Tiles());
}

INSTANTIATE_TEST_SUITE_P(Files, NavMeshCacheBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshCacheTest, AFolderWhereTheFileShouldBeIsReportedAndBuilt) {
  // Made before the first Load, so the path exists but cannot be read as a file, and the mesh has
  // to come from a build.
  ASSERT_TRUE(PersistentData::CreateFolder(YardFile()));
  const auto mesh = Load();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, YardFile().string()));
  EXPECT_TRUE(log.Contains(LogLevel::Info, kBuilt));
  EXPECT_GT(mesh->PolygonCount(), 0);
}

}  // namespace
}  // namespace burrow
