/*
 * Draws random spawn positions around a centre, on open ground and inside a pen of box colliders,
 * and checks how far from the centre they land. The fixture puts the walls into an engine's scene
 * and hands that engine's physics to the sampler, so a pen has to be built before the first
 * sample. Each bound is checked over many draws from a generator with a fixed seed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/collision/box_collider.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/spawners/spawn_utils.hpp"

namespace burrow {
namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(glm::vec3(a.x - b.x, 0.0f, a.z - b.z));
}

// A spawner at the origin inside a square pen of walls whose inner faces are `halfWidth` away.
class SpawnPenTest : public ::testing::Test {
 protected:
  void Pen(float halfWidth) {
    // Half the thickness is added so that the inner face, not the wall's middle, lies at
    // `halfWidth`: Pen(3) puts the middles at 3.5 and the faces at 3.5 - 0.5 = 3.
    const float thickness = 1.0f;
    const float offset = halfWidth + thickness / 2.0f;
    Wall({offset, 0, 0}, {thickness, 2, 40});
    Wall({-offset, 0, 0}, {thickness, 2, 40});
    Wall({0, 0, offset}, {40, 2, thickness});
    Wall({0, 0, -offset}, {40, 2, thickness});
  }
  void Wall(const glm::vec3& position, const glm::vec3& size) {
    GameObject& wall = engine.scene().CreateGameObject("Wall");
    wall.transform().setPosition(position);
    wall.AddComponent<BoxCollider>(size);
  }
  glm::vec3 Sample(float radius, float minRadius, float maxRadius) {
    return SpawnUtils::SampleAndCalculateSpawnPosition(radius, minRadius, maxRadius, centre, 32, &physics,
                                                       nullptr, random);
  }

  Engine engine;
  // Taken from `engine`, so it has to stay declared after it: members are initialised in
  // declaration order.
  Physics& physics = Physics::Get(engine);
  Random random{5};
  const glm::vec3 centre{0.0f};
};

TEST_F(SpawnPenTest, OpenGroundSpawnsInsideTheRing) {
  for (int i = 0; i < 200; ++i) {
    const float distance = FlatDistance(Sample(0.5f, 2.0f, 6.0f), centre);
    EXPECT_GE(distance, 2.0f - 1e-4f);
    // The enemy's radius comes off the outer bound only: 6 - 0.5 = 5.5, while the inner bound
    // stays at 2.
    EXPECT_LE(distance, 5.5f + 1e-4f);
  }
}

TEST_F(SpawnPenTest, ASpawnerCloseToAWallSpawnsShortOfItByTheEnemysRadius) {
  Pen(3.0f);
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 position = Sample(0.5f, 2.0f, 10.0f);
    const float distance = FlatDistance(position, centre);
    ASSERT_GT(distance, 0.0f);
    // Where the ray from the centre through the spawn point meets the pen's inner face.
    const float wall = 3.0f / std::max(std::abs(position.x), std::abs(position.z)) * distance;
    // At (1.5, 2) the distance is 2.5 and the wall is 3 / 2 * 2.5 = 3.75 away along the ray, so
    // the limit is 3.25.
    EXPECT_LE(distance, wall - 0.5f + 1e-4f) << position.x << "," << position.z;
    EXPECT_GE(distance, 2.0f - 1e-4f);
  }
}

TEST_F(SpawnPenTest, AWallNearerThanTheEnemysRadiusKeepsItAtTheCentreNotBehindTheWall) {
  Pen(0.3f);
  // The room left is 0.3 - 1, below zero in the four wall directions, so the centre is expected
  // even though it breaks the minimum of 2.
  for (int i = 0; i < 50; ++i) EXPECT_LE(FlatDistance(Sample(1.0f, 2.0f, 10.0f), centre), 1e-5f);
}

TEST(SpawnDirection, IsFlatAndOfLengthOneOrZero) {
  Random random(9);
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 direction = SpawnUtils::RandomFlatDirection(random);
    EXPECT_EQ(direction.y, 0.0f);
    const float length = glm::length(direction);
    EXPECT_TRUE(length == 0.0f || std::abs(length - 1.0f) < 1e-5f) << length;
  }
}

}  // namespace
}  // namespace burrow
