#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/nav_mesh.hpp"
#include "game/worm/worm_position_search.hpp"

namespace burrow {
namespace {

// A square of sand from (0, 0) to (size, size); the mesh keeps half a unit off its edges.
std::unique_ptr<NavMesh> Sand(float size) {
  NavMeshSource source;
  source.surfaces.push_back(
      NavSurface{{{0, 0}, {size, 0}, {size, size}, {0, size}}, 0.0f, NavMeshArea::Worm, "sand"});
  return NavMesh::Build(source);
}

class WormPositionSearchTest : public ::testing::Test {
 protected:
  std::unique_ptr<NavMesh> mesh = Sand(20.0f);
  WormPositionSearch search{*mesh};
};

TEST_F(WormPositionSearchTest, UnderTheShoreTheWormComesUpPastTheNearestSandByAsMuchAgain) {
  // West of the sand: the nearest sample that reaches the sand is 3 units east, at its edge (0.5).
  const glm::vec3 source(-3.0f, 0.0f, 10.0f);
  const glm::vec3 found = search.ClosestValidPosition(source, 10.0f);
  EXPECT_NEAR(found.x, 4.0f, 0.15f);
  EXPECT_NEAR(found.z, 10.0f, 0.15f);
  EXPECT_TRUE(search.Project(found).has_value());
}

TEST_F(WormPositionSearchTest, WithNoSandInReachTheSearchGivesTheSourceBack) {
  const glm::vec3 source(-100.0f, 0.0f, 3.0f);
  EXPECT_EQ(search.ClosestValidPosition(source, 10.0f), source);
}

TEST_F(WormPositionSearchTest, AStraightWayOverSandKeepsTheDestination) {
  const auto destination = search.ValidDestination({10, 0, 10}, {15, 0, 10});
  EXPECT_TRUE(destination.valid);
  EXPECT_EQ(destination.position, glm::vec3(15, 0, 10));
}

TEST_F(WormPositionSearchTest, AWayOffTheSandTurnsToTheFirstWayOfTheFanThatStaysOnIt) {
  // Eastward the sand ends; the fan starts westward, which stays on the sand for the same length.
  const auto destination = search.ValidDestination({17, 0, 10}, {25, 0, 10});
  ASSERT_TRUE(destination.valid);
  EXPECT_NEAR(destination.position.x, 17.0f - 29.0f * 8.0f / 30.0f, 0.05f);
  EXPECT_NEAR(destination.position.z, 10.0f, 0.05f);
}

TEST(WormPositionSearchIslandTest, WhenEveryWayLeavesTheSandTheDestinationComesBackUnchecked) {
  // Sand within 1.5 of the middle; steps of 1.5 leave it at the third sample whichever way.
  const std::unique_ptr<NavMesh> island = Sand(4.0f);
  const WormPositionSearch search(*island);
  ASSERT_TRUE(search.Project({2, 0, 2}).has_value());
  const auto destination = search.ValidDestination({2, 0, 2}, {47, 0, 2});
  EXPECT_FALSE(destination.valid);
  EXPECT_EQ(destination.position, glm::vec3(47, 0, 2));
}

}  // namespace
}  // namespace burrow
