/*
 * Checks the vector helpers for angles, stepping, interpolation and smooth damping. Angles are in
 * degrees, and a turn from forward to the right counts as positive about up. The damping runs feed
 * position and velocity back into each call, as a game loop would, and check the path as well as
 * the end point.
 */
#include "engine/math/vector3.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/math/mathf.hpp"
#include "support/vector_expectations.hpp"

namespace burrow {
namespace {

using test::ExpectVecNear;

struct YawCase {
  glm::vec3 from;
  glm::vec3 to;
  float expected;
};

// Only x and z count. A vector without a horizontal part has no heading, so its turn is 0, and {3,
// 0, 0} to {0, 0, -0.5} is still a quarter turn.
TEST(Vector3Test, ShortestYawIsSignedOnTheGround) {
  const std::vector<YawCase> cases = {
      {Vector3::Forward, Vector3::Right, 90},
      {Vector3::Forward, Vector3::Left, -90},
      {Vector3::Right, Vector3::Forward, -90},
      {Vector3::Forward, Vector3::Back, 180},
      {Vector3::Forward, {1, 0, 1}, 45},
      {{-1, 0, -1}, {1, 0, -1}, -90},      // across the ±180 seam, the short way
      {{0.1f, 5, 1}, {0.1f, -7, 1}, 0},    // height is ignored
      {Vector3::Forward, Vector3::Up, 0},  // no horizontal part
      {{3, 0, 0}, {0, 0, -0.5f}, 90},      // lengths do not matter
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector3::ShortestYaw(c.from, c.to), c.expected, 1e-4f)
        << "(" << c.from.x << "," << c.from.z << ") -> (" << c.to.x << "," << c.to.z << ")";
  }
  EXPECT_NEAR(Vector3::Yaw(Vector3::Right), 90, 1e-5f);
  EXPECT_NEAR(Vector3::Yaw(Vector3::Left), -90, 1e-5f);
  // Straight back is reported as +180, not -180.
  EXPECT_NEAR(Vector3::Yaw(Vector3::Back), 180, 1e-5f);
}

TEST(Vector3Test, AnglesBetweenDirections) {
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Vector3::Right), 90, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward, {0, 0, -2}), 180, 1e-4f);
  EXPECT_NEAR(Vector3::Angle({1, 1, 0}, Vector3::Right), 45, 1e-4f);
  // A zero vector has no direction; the angle is exactly 0 and not the NaN that dividing by its
  // length would bring.
  EXPECT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Right), 0);
  // The third argument is the axis that decides the sign.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90, 1e-4f);
}

TEST(Vector3Test, MoveTowardsAndLerp) {
  ExpectVecNear(Vector3::MoveTowards(Vector3::Zero, {10, 0, 0}, 4), {4, 0, 0}, 1e-5f);
  // The target is 5 away and the step 10, so it lands on the target and does not go past it.
  ExpectVecNear(Vector3::MoveTowards(Vector3::Zero, {3, 4, 0}, 10), {3, 4, 0}, 1e-5f);
  // A step of 2.5 covers half the distance of 5, so both coordinates are halved.
  ExpectVecNear(Vector3::MoveTowards(Vector3::Zero, {3, 4, 0}, 2.5f), {1.5f, 2, 0}, 1e-5f);
  ExpectVecNear(Vector3::Lerp(Vector3::Zero, {2, 4, 6}, 0.5f), {1, 2, 3}, 1e-5f);
  ExpectVecNear(Vector3::Lerp(Vector3::Zero, {2, 4, 6}, 3), {2, 4, 6}, 1e-5f);
  // The unclamped version runs backwards for a negative t.
  ExpectVecNear(Vector3::LerpUnclamped(Vector3::Zero, {2, 4, 6}, -1), {-2, -4, -6}, 1e-5f);
  EXPECT_TRUE(Vector3::Approximately({1, 2, 3}, {1, 2, 3.000001f}));
  EXPECT_FALSE(Vector3::Approximately({1, 2, 3}, {1, 2, 3.001f}));
}

// Smooth-damps from the origin towards target at 60 frames per second; checks it never passes the
// target along the approach direction, keeps to the speed cap and arrives.
void ExpectArrivesWithoutPassing(const glm::vec3& target, float maxSpeed, const glm::vec3& startVelocity) {
  glm::vec3 position{0, 0, 0};
  glm::vec3 velocity = startVelocity;
  const float dt = 1.0f / 60.0f;
  for (int frame = 0; frame < 900; ++frame) {
    const glm::vec3 previous = position;
    position = Vector3::SmoothDamp(position, target, velocity, 0.25f, maxSpeed, dt);
    // The dot product turns negative once the position crosses the plane through the target at
    // right angles to the approach. Sideways drift within that plane is allowed.
    ASSERT_GE(glm::dot(target - position, target), -1e-4f) << "passed the target at frame " << frame;
    if (maxSpeed != Mathf::Infinity) {
      // At a cap of 6 units per second a frame may move 0.1 units at most, measured as the length
      // of the whole step and not per axis.
      ASSERT_LE(glm::length(position - previous), maxSpeed * dt * 1.001f);
    }
  }
  ExpectVecNear(position, target, 1e-3f);
}

TEST(Vector3Test, SmoothDampArrivesWithoutPassingAndHonoursTheSpeedCap) {
  // The target is about 11.4 units away, roughly 2 seconds at the cap, so the 15 simulated seconds
  // leave ample time to settle.
  ExpectArrivesWithoutPassing({10, -2, 5}, 6.0f, Vector3::Zero);
  ExpectArrivesWithoutPassing({10, -2, 5}, Mathf::Infinity, Vector3::Zero);
  // At 300 units per second the first frame would cover 5 units, five times the distance.
  ExpectArrivesWithoutPassing({1, 0, 0}, Mathf::Infinity, {300, 0, 0});  // rushing in: stops on it

  glm::vec3 velocity{1, 2, 3};
  // With a last argument of zero, neither the position nor the velocity may change, though the
  // target is far away.
  ExpectVecNear(Vector3::SmoothDamp({4, 5, 6}, {50, 0, 0}, velocity, 0.25f, 0.0f), {4, 5, 6}, 1e-5f);
  ExpectVecNear(velocity, {1, 2, 3}, 1e-5f);
}

}  // namespace
}  // namespace burrow
