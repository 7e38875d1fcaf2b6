/*
 * Checks that the navmesh cache key changes with input that shapes the mesh and stays put for
 * input that does not. The table pairs one small edit of the source or the settings with the
 * expected outcome. The parameterised test applies that edit to a copy of the yard level, computes
 * the key before and after, and compares. A key that missed a change would let a stale mesh be
 * loaded; one that reacted to too much would force needless builds.
 */
#include "engine/navigation/nav_mesh_cache_key.hpp"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "nav_test_level.hpp"

namespace burrow {
namespace {

struct KeyCase {
  const char* name;
  std::function<void(NavMeshSource&, NavMeshBuildSettings&)> change;
  bool changesKey;
};

// googletest finds this by argument-dependent lookup and prints the case name on a failure instead
// of the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

const KeyCase kKeyCases[] = {
    {"OutlinePointMoved",
     [](NavMeshSource& s, NavMeshBuildSettings&) { s.surfaces[0].outline[2].x += 0.01f; }, true},
    {"OutlinePointAdded",
     [](NavMeshSource& s, NavMeshBuildSettings&) {
       s.surfaces[0].outline.push_back({-1, 10});
     },
     true},
    {"PointMovedToTheNextOutline",
     [](NavMeshSource& s, NavMeshBuildSettings&) {
       // Read one after the other, the points of the two outlines keep the same sequence; only the
       // place where the first ends and the second begins moves. A key that hashed bare points
       // without marking that boundary could miss it. The copy has to come before pop_back, which
       // destroys the source point.
       s.surfaces[1].outline.insert(s.surfaces[1].outline.begin(), s.surfaces[0].outline.back());
       s.surfaces[0].outline.pop_back();
     },
     true},
    {"HeightChanged", [](NavMeshSource& s, NavMeshBuildSettings&) { s.surfaces[2].height = -4; }, true},
    {"AreaChanged", [](NavMeshSource& s, NavMeshBuildSettings&) { s.surfaces[1].area = test::kPlatform; },
     true},
    {"SurfacesSwapped",
     [](NavMeshSource& s, NavMeshBuildSettings&) { std::swap(s.surfaces[0], s.surfaces[1]); }, true},
    {"SurfaceRemoved", [](NavMeshSource& s, NavMeshBuildSettings&) { s.surfaces.pop_back(); }, true},
    {"BlockerMoved", [](NavMeshSource& s, NavMeshBuildSettings&) { s.blockers[0].center.y += 0.5f; }, true},
    {"BlockerResized", [](NavMeshSource& s, NavMeshBuildSettings&) { s.blockers[0].halfExtents.z = 6; },
     true},
    {"BlockerTurned", [](NavMeshSource& s, NavMeshBuildSettings&) { s.blockers[0].yawDegrees = 10; }, true},
    {"BlockerAdded", [](NavMeshSource& s, NavMeshBuildSettings&) { s.blockers.push_back(test::GateBox()); },
     true},
    {"AgentRadius", [](NavMeshSource&, NavMeshBuildSettings& b) { b.agentRadius = 0.6f; }, true},
    {"AgentHeight", [](NavMeshSource&, NavMeshBuildSettings& b) { b.agentHeight = 1.8f; }, true},
    {"AgentClimb", [](NavMeshSource&, NavMeshBuildSettings& b) { b.agentClimb = 0.3f; }, true},
    {"CellSize", [](NavMeshSource&, NavMeshBuildSettings& b) { b.cellSize = 0.3f; }, true},
    {"CellHeight", [](NavMeshSource&, NavMeshBuildSettings& b) { b.cellHeight = 0.2f; }, true},
    {"TileSize", [](NavMeshSource&, NavMeshBuildSettings& b) { b.tileSize = 64; }, true},
    {"MaxEdgeLength", [](NavMeshSource&, NavMeshBuildSettings& b) { b.maxEdgeLength = 8; }, true},
    // Neither reaches the mesh: renaming a polygon or building on more cores must not rebuild.
    {"SurfaceRenamed", [](NavMeshSource& s, NavMeshBuildSettings&) { s.surfaces[0].name = "courtyard"; },
     false},
    {"BuildThreads", [](NavMeshSource&, NavMeshBuildSettings& b) { b.buildThreads = 3; }, false},
};

class NavMeshCacheKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NavMeshCacheKeyTest, FollowsWhatTheBuildReads) {
  const NavMeshSource source = test::YardSource();
  const NavMeshBuildSettings settings;
  NavMeshSource changedSource = source;
  NavMeshBuildSettings changedSettings = settings;
  GetParam().change(changedSource, changedSettings);
  const std::uint64_t before = NavMeshCacheKey(source, settings);
  const std::uint64_t after = NavMeshCacheKey(changedSource, changedSettings);
  // Comparing the inequality with the flag lets one line check both directions: a key that must
  // change and a key that must not.
  EXPECT_EQ(before != after, GetParam().changesKey);
  // Same input, same key: the key is a pure function of the data.
  EXPECT_EQ(NavMeshCacheKey(changedSource, changedSettings), after);
}

INSTANTIATE_TEST_SUITE_P(Changes, NavMeshCacheKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace burrow
