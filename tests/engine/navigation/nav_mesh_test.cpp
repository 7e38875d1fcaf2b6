/*
 * Builds navmeshes from small test levels and asks them for the nearest point on a mask, for
 * paths, and for how both change as boxes are carved in and out. Tests on the yard level share a
 * fixture that builds a new mesh for each test, so a carve in one cannot affect another; the
 * others build their own level. Where bad input is tested, the log capture starts before the
 * build, so that the reports made while building are caught. Many expected numbers come from the
 * agent radius of 0.5, by which the mesh stays back from edges and walls.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/log/log_capture.hpp"
#include "nav_test_level.hpp"

namespace burrow {
namespace {

using test::kPlatform;
using test::kUnderground;
using test::kWorm;
using test::Rect;

class NavMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { mesh = NavMesh::Build(test::YardSource()); }
  std::unique_ptr<NavMesh> mesh;
};

struct SampleCase {
  const char* what;
  glm::vec3 point;
  float maxDistance;
  int mask;
  bool found;
  glm::vec3 expected;  // checked when found
  int expectedMask;
};

// The sphere is measured to the mesh, which starts 0.5 inside the yard's edge. From x -0.5 that is
// 1 away: 1.5 finds it, 0.9 does not. From (-1, -1) the corner (0.5, 0.5) is 1.5 off on both axes
// but sqrt(1.5^2 + 1.5^2) = 2.12 in a straight line, so 1.6 misses, though a box of that size
// would reach it, and 2.2 hits.
TEST_F(NavMeshTest, SamplePositionFindsNearestPointWithinSphereOnAreas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // With both layers allowed, the point at y -1 is 1 from the sand and 2 from the underground at y
  // -3, so the sand wins. NaN and infinity find nothing, but size alone is no reason to refuse: a
  // distance of 1e30 must still work, although its square, 1e60, is beyond a float's limit of
  // about 3.4e38.
  const SampleCase cases[] = {
      {"above the yard", {5, 0.4f, 5}, 1, kNavAllAreas, true, {5, 0, 5}, kPlatform},
      {"on the sand with its own mask", {40, 0, 10}, 0.5f, kWorm, true, {40, 0, 10}, kWorm},
      {"yard refused to the sand mask", {5, 0, 5}, 1, kWorm, false, {}, 0},
      {"outside the yard, edge in reach", {-0.5f, 0, 5}, 1.5f, kPlatform, true, {0.5f, 0, 5}, kPlatform},
      {"outside the yard, edge out of reach", {-0.5f, 0, 5}, 0.9f, kPlatform, false, {}, 0},
      {"box corner is not inside the sphere", {-1.0f, 0, -1.0f}, 1.6f, kPlatform, false, {}, 0},
      {"sphere, not box: diagonal reach",
       {-1.0f, 0, -1.0f},
       2.2f,
       kPlatform,
       true,
       {0.5f, 0, 0.5f},
       kPlatform},
      {"wall ground is cut (radius kept)", {15, 0, 5}, 0.9f, kPlatform, false, {}, 0},
      {"wall ground, face in reach", {15, 0, 5}, 1.1f, kPlatform, true, {14, 0, 5}, kPlatform},
      {"underground not within 1 of the sand", {40, 0, 10}, 1, kUnderground, false, {}, 0},
      {"underground within 3.5", {40, 0, 10}, 3.5f, kUnderground, true, {40, -3, 10}, kUnderground},
      {"both areas: the nearer layer", {40, -1, 10}, 5, kUnderground | kWorm, true, {40, 0, 10}, kWorm},
      {"far away", {500, 0, 500}, 10, kNavAllAreas, false, {}, 0},
      {"mask 0 finds nothing", {5, 0, 5}, 1, 0, false, {}, 0},
      {"negative distance", {5, 0, 5}, -1, kNavAllAreas, false, {}, 0},
      {"NaN point", {nan, 0, 5}, 1, kNavAllAreas, false, {}, 0},
      {"NaN distance", {5, 0, 5}, nan, kNavAllAreas, false, {}, 0},
      {"infinite distance", {5, 0, 5}, inf, kNavAllAreas, false, {}, 0},
      {"huge distance still finds", {5, 0.2f, 5}, 1e30f, kPlatform, true, {5, 0, 5}, kPlatform},
      {"huge coordinates", {1e30f, 0, -1e30f}, 1e3f, kNavAllAreas, false, {}, 0},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = mesh->SamplePosition(c.point, c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.found);
    if (!hit) continue;
    EXPECT_NEAR(hit->position.x, c.expected.x, 0.15f);
    EXPECT_NEAR(hit->position.y, c.expected.y, 0.05f);
    EXPECT_NEAR(hit->position.z, c.expected.z, 0.15f);
    EXPECT_EQ(hit->mask, c.expectedMask);
    EXPECT_LE(hit->distance, c.maxDistance);
    EXPECT_NEAR(hit->distance, glm::length(hit->position - c.point), 1e-3f);
  }
}

TEST_F(NavMeshTest, PathGoesAroundTheWallThroughTheGap) {
  const NavMeshPath path = mesh->CalculatePath({5, 0, 5}, {25, 0, 5}, kPlatform);
  ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, 5, 1e-3f);
  EXPECT_NEAR(path.corners.back().x, 25, 1e-3f);
  float highest = 0;
  // Start and goal both lie at z 5, so a value of 14 or more can only come from a corner between
  // them.
  for (const glm::vec3& c : path.corners) highest = std::max(highest, c.z);
  EXPECT_GE(highest, 14.0f);  // rounds the wall's end
  // Straight line is 20; around the wall end at z 14.5 it is about 2 * sqrt(10^2 + 9.5^2).
  EXPECT_NEAR(path.Length(), 27.6f, 0.6f);
}

TEST_F(NavMeshTest, PathKeepsToItsAreas) {
  // The sand is Worm only: a Platform walker cannot get there.
  const NavMeshPath onFoot = mesh->CalculatePath({25, 0, 10}, {40, 0, 10}, kPlatform);
  // Invalid, not Partial: the mask excludes the ground under the goal, so there is nowhere to head
  // for. In the third query both ends stand on allowed ground that does not connect, and the path
  // is Partial, ending on the starting layer.
  EXPECT_EQ(onFoot.status, NavMeshPathStatus::Invalid);
  const NavMeshPath both = mesh->CalculatePath({25, 0, 10}, {40, 0, 10}, kPlatform | kWorm);
  EXPECT_EQ(both.status, NavMeshPathStatus::Complete);
  // The surface and the underground do not connect.
  const NavMeshPath down = mesh->CalculatePath({40, 0, 10}, {45, -3, 10}, kWorm | kUnderground);
  EXPECT_EQ(down.status, NavMeshPathStatus::Partial);
  EXPECT_NEAR(down.corners.back().y, 0, 0.05f);
  const NavMeshPath below = mesh->CalculatePath({35, -3, 5}, {45, -3, 15}, kUnderground);
  ASSERT_EQ(below.status, NavMeshPathStatus::Complete);
  EXPECT_NEAR(below.corners.back().y, -3, 0.05f);
}

TEST_F(NavMeshTest, CarveCutsThePassageAndRemovingRestoresIt) {
  auto gate = NavMesh::Build(test::GateSource());
  const NavMeshPath open = gate->CalculatePath({3, 0, 5}, {21, 0, 5}, kNavAllAreas);
  ASSERT_EQ(open.status, NavMeshPathStatus::Complete);
  // Taken before the carve, to show that removal restores the mesh itself and not just the route.
  const int polygons = gate->PolygonCount();

  const std::uint32_t carve = gate->AddCarve(test::GateBox());
  // 0 is what AddCarve returns for a box it refuses, so an accepted carve has a nonzero id.
  ASSERT_NE(carve, 0u);
  const NavMeshPath closed = gate->CalculatePath({3, 0, 5}, {21, 0, 5}, kNavAllAreas);
  EXPECT_EQ(closed.status, NavMeshPathStatus::Partial);
  EXPECT_LT(closed.corners.back().x, 12.0f);
  EXPECT_FALSE(gate->SamplePosition({12, 0, 5}, 0.5f, kNavAllAreas));

  gate->RemoveCarve(carve);
  const NavMeshPath reopened = gate->CalculatePath({3, 0, 5}, {21, 0, 5}, kNavAllAreas);
  EXPECT_EQ(reopened.status, NavMeshPathStatus::Complete);
  EXPECT_NEAR(reopened.Length(), open.Length(), 1e-4f);
  EXPECT_EQ(gate->PolygonCount(), polygons);
  gate->RemoveCarve(carve);  // twice: ignored
  gate->RemoveCarve(12345);
  EXPECT_EQ(gate->PolygonCount(), polygons);
}

TEST_F(NavMeshTest, CarveLeavesLayersBelowTheBoxAlone) {
  // A box standing on the sand cuts the sand, not the underground 3 units below.
  const std::uint32_t carve = mesh->AddCarve(NavBox{{40, 1, 10}, {1, 1, 1}, 0});
  // The box spans y 0 to 2, centre 1 with half extent 1, so it touches the sand at 0 and ends 3
  // above the underground.
  ASSERT_NE(carve, 0u);
  EXPECT_FALSE(mesh->SamplePosition({40, 0, 10}, 1, kWorm));
  EXPECT_TRUE(mesh->SamplePosition({40, -3, 10}, 0.1f, kUnderground));
}

TEST(NavMeshCarve, TurnedBoxesCutAlongTheirOwnAxes) {
  auto gate = NavMesh::Build(test::GateSource());
  // A thin box 6 long in room A: along x unturned, along z when turned a quarter.
  const NavBox along{{5, 1, 5}, {3, 1, 0.25f}, 0};
  NavBox across = along;
  // The long side now runs over z 2 to 8 instead of x 2 to 8, so the two sample points swap
  // answers. A quarter turn covers the same ground in either direction, so this does not show
  // which way a positive yaw turns.
  across.yawDegrees = 90;
  const std::uint32_t first = gate->AddCarve(along);
  EXPECT_FALSE(gate->SamplePosition({7, 0, 5}, 0.3f, kNavAllAreas));
  EXPECT_TRUE(gate->SamplePosition({5, 0, 7}, 0.3f, kNavAllAreas));
  // Without this both cuts would lie in one mesh and the sample at (7, 5) would still find
  // nothing.
  gate->RemoveCarve(first);
  gate->AddCarve(across);
  EXPECT_TRUE(gate->SamplePosition({7, 0, 5}, 0.3f, kNavAllAreas));
  EXPECT_FALSE(gate->SamplePosition({5, 0, 7}, 0.3f, kNavAllAreas));
}

TEST(NavMeshBuild, LevelOrderHolesAndDeterminism) {
  NavMeshSource source;
  source.surfaces.push_back(Rect(0, 0, 20, 20, 0, kWorm, "sand"));
  source.surfaces.push_back(Rect(5, 5, 15, 15, 0, kPlatform, "island"));  // later wins
  source.surfaces.push_back(Rect(8, 8, 12, 12, 0, kNavAreaNotWalkable, "pit"));
  const auto a = NavMesh::Build(source);
  EXPECT_EQ(a->SamplePosition({2, 0, 2}, 0.1f, kNavAllAreas)->mask, kWorm);
  EXPECT_EQ(a->SamplePosition({6, 0, 6}, 0.1f, kNavAllAreas)->mask, kPlatform);
  EXPECT_FALSE(a->SamplePosition({10, 0, 10}, 1.0f, kNavAllAreas));
  EXPECT_TRUE(a->SamplePosition({10, 0, 10}, 2.6f, kNavAllAreas));  // pit edge 2 + radius 0.5 away

  // Built again, on one thread instead of several: the same mesh.
  NavMeshBuildSettings serial;
  serial.buildThreads = 1;
  // Small tiles split the 20 by 20 level into more than 4, so that four threads have work to
  // share; the count is asserted below.
  serial.tileSize = 16;
  NavMeshBuildSettings parallel = serial;
  parallel.buildThreads = 4;
  const auto c = NavMesh::Build(source, serial);
  const auto d = NavMesh::Build(source, parallel);
  ASSERT_GT(c->TileCount(), 4);
  EXPECT_EQ(c->PolygonCount(), d->PolygonCount());
  const NavMeshPath pc = c->CalculatePath({1, 0, 1}, {19, 0, 19}, kNavAllAreas);
  const NavMeshPath pd = d->CalculatePath({1, 0, 1}, {19, 0, 19}, kNavAllAreas);
  EXPECT_EQ(pc.corners, pd.corners);
  const auto b = NavMesh::Build(source);
  EXPECT_EQ(a->PolygonCount(), b->PolygonCount());
  const NavMeshPath pa = a->CalculatePath({1, 0, 1}, {19, 0, 19}, kNavAllAreas);
  const NavMeshPath pb = b->CalculatePath({1, 0, 1}, {19, 0, 19}, kNavAllAreas);
  ASSERT_EQ(pa.corners.size(), pb.corners.size());
  for (size_t i = 0; i < pa.corners.size(); ++i) EXPECT_EQ(pa.corners[i], pb.corners[i]);
}

TEST(NavMeshBuild, HeightsOffTheCellGridStayClose) {
  NavMeshSource source;
  source.surfaces.push_back(Rect(0, 0, 10, 10, 1.234f, kNavAreaWalkable));
  // Same ground plan on a second layer. The samples pick by height: y 1.5 is 0.27 from the upper
  // layer, y -3 is 0.29 from the lower, and with a reach of 1 neither gets to the other.
  source.surfaces.push_back(Rect(0, 0, 10, 10, -2.71f, kNavAreaWalkable));
  const auto mesh = NavMesh::Build(source);
  EXPECT_NEAR(mesh->SamplePosition({5, 1.5f, 5}, 1, kNavAllAreas)->position.y, 1.234f, 0.06f);
  EXPECT_NEAR(mesh->SamplePosition({5, -3, 5}, 1, kNavAllAreas)->position.y, -2.71f, 0.06f);
}

TEST(NavMeshBuild, ConcaveOutlineKeepsItsNotch) {
  // An L: the notch (x 10..20, z 10..20) is not walkable, the arms are.
  NavMeshSource source;
  NavSurface l;
  l.outline = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  l.area = kNavAreaWalkable;
  source.surfaces.push_back(l);
  const auto mesh = NavMesh::Build(source);
  EXPECT_TRUE(mesh->SamplePosition({15, 0, 5}, 0.1f, kNavAllAreas));
  EXPECT_TRUE(mesh->SamplePosition({5, 0, 15}, 0.1f, kNavAllAreas));
  // Filling the convex hull would show here: its edge from (20, 10) to (10, 20) runs right through
  // (15, 15), so ground would be within 1. With the notch kept, the nearest ground is over 5 away.
  EXPECT_FALSE(mesh->SamplePosition({15, 0, 15}, 1, kNavAllAreas));
  // Clockwise input is the same polygon.
  std::reverse(source.surfaces[0].outline.begin(), source.surfaces[0].outline.end());
  const auto reversed = NavMesh::Build(source);
  EXPECT_FALSE(reversed->SamplePosition({15, 0, 15}, 1, kNavAllAreas));
  EXPECT_TRUE(reversed->SamplePosition({15, 0, 5}, 0.1f, kNavAllAreas));
}

TEST(NavMeshBuild, BadInputIsReportedAndSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  NavMeshSource source;
  source.surfaces.push_back(Rect(0, 0, 10, 10, 0, kNavAreaWalkable, "good"));
  NavSurface line;
  line.name = "line";
  line.outline = {{20, 0}, {30, 0}, {25, 0}};
  source.surfaces.push_back(line);
  NavSurface bowTie;
  bowTie.name = "bow_tie";
  // The edges (20, 0) to (30, 10) and (30, 0) to (20, 10) cross at (25, 5), so the outline
  // intersects itself, and its two halves cancel to a signed area of 0.
  bowTie.outline = {{20, 0}, {30, 10}, {30, 0}, {20, 10}};
  source.surfaces.push_back(bowTie);
  source.surfaces.push_back(Rect(20, 0, 30, 10, nan, kNavAreaWalkable, "nan_height"));
  source.surfaces.push_back(Rect(20, 0, 30, 10, 0, 0, "no_area"));
  source.surfaces.push_back(Rect(20, 0, 30, 10, 0, 64, "area_too_high"));
  NavSurface nanPoint = Rect(20, 0, 30, 10, 0, kNavAreaWalkable, "nan_point");
  nanPoint.outline[1].x = nan;
  source.surfaces.push_back(nanPoint);
  source.blockers.push_back(NavBox{{5, 0, 5}, {0, 1, 1}, 0});
  source.blockers.push_back(NavBox{{5, nan, 5}, {1, 1, 1}, 0});

  LogCapture log;
  const auto mesh = NavMesh::Build(source);
  for (const char* name :
       {"'line'", "'bow_tie'", "'nan_height'", "'no_area'", "'area_too_high'", "'nan_point'"}) {
    EXPECT_TRUE(log.Contains(LogLevel::Error, name)) << name;
  }
  // Blockers carry no name, so they are reported by their index in the list.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Navigation blocker 0"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Navigation blocker 1"));
  EXPECT_TRUE(mesh->SamplePosition({5, 0, 5}, 0.1f, kNavAllAreas));  // the good one, blockers ignored
  // The rejected surfaces all lie at x 20 to 30, clear of the good square, so one sample there
  // shows that none of them left ground behind.
  EXPECT_FALSE(mesh->SamplePosition({25, 0, 5}, 1, kNavAllAreas));
  EXPECT_EQ(mesh->AddCarve(NavBox{{5, 0, 5}, {-1, 1, 1}, 0}), 0u);
}

TEST(NavMeshBuild, NothingWalkableOrTooLargeGivesAnEmptyMesh) {
  const auto empty = NavMesh::Build(NavMeshSource{});
  EXPECT_TRUE(empty->Empty());
  EXPECT_FALSE(empty->SamplePosition({0, 0, 0}, 100, kNavAllAreas));
  EXPECT_EQ(empty->CalculatePath({0, 0, 0}, {1, 0, 1}, kNavAllAreas).status, NavMeshPathStatus::Invalid);
  EXPECT_NE(empty->AddCarve(NavBox{}), 0u);  // remembered, nothing to cut

  NavMeshSource huge;
  huge.surfaces.push_back(Rect(-1e6f, -1e6f, 1e6f, 1e6f, 0, kNavAreaWalkable, "ocean"));
  LogCapture log;
  const auto mesh = NavMesh::Build(huge);
  // A refused build hands back an empty mesh rather than null, so queries on it still work and
  // find nothing.
  EXPECT_TRUE(mesh->Empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "too large"));
  EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 1, kNavAllAreas));
}

TEST(NavMeshBuild, InvalidSettingsFallBackToDefaults) {
  NavMeshBuildSettings settings;
  settings.cellSize = 0;
  settings.tileSize = 5;
  LogCapture log;
  const auto mesh = NavMesh::Build(test::GateSource(), settings);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "invalid settings"));
  EXPECT_EQ(mesh->Settings().cellSize, NavMeshBuildSettings{}.cellSize);
  // The rejected tile size of 5 becomes 16, while the cell size of 0 takes the default.
  EXPECT_EQ(mesh->Settings().tileSize, 16);
  EXPECT_TRUE(mesh->SamplePosition({3, 0, 5}, 0.1f, kNavAllAreas));
}

}  // namespace
}  // namespace burrow
