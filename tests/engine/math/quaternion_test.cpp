/*
 * Checks the quaternion helpers against rotations that can be worked out by hand, with angles in
 * degrees, y up and z forward. Results are compared either by turning a vector or as rotations,
 * because a quaternion and its negative describe the same rotation and several sets of Euler
 * angles can do so too. Special inputs such as straight up, opposite directions and zero vectors
 * have their own cases.
 */
#include "engine/math/quaternion.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>
#include "support/vector_expectations.hpp"

namespace burrow {
namespace {

using test::ExpectVecNear;

struct RotateCase {
  glm::vec3 euler;
  glm::vec3 input;
  glm::vec3 expected;
};

// The rows with two angles fix the order. With {90, 90, 0}, pitching first takes forward to down,
// and the yaw about the vertical leaves it there; yawing first would give right, which the pitch
// would not move.
TEST(QuaternionTest, EulerAppliesRollThenPitchThenYawAboutWorldAxes) {
  const std::vector<RotateCase> cases = {
      {{0, 90, 0}, Vector3::Forward, Vector3::Right},  // yaw turns forward to the right
      {{0, -90, 0}, Vector3::Forward, Vector3::Left},
      {{90, 0, 0}, Vector3::Forward, Vector3::Down},    // pitch tips forward down
      {{0, 0, 90}, Vector3::Right, Vector3::Up},        // roll lifts right up
      {{90, 90, 0}, Vector3::Forward, Vector3::Down},   // pitch before yaw
      {{0, 90, 90}, Vector3::Right, Vector3::Up},       // roll before yaw
      {{90, 0, 90}, Vector3::Right, Vector3::Forward},  // roll lifts right up, then pitch tips up forward
  };
  for (const auto& c : cases) {
    ExpectVecNear(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-4f);
  }
}

struct EulerCase {
  glm::vec3 input;
  glm::vec3 expected;
};

// Angles come back in 0 to 360, so -10 returns as 350. When looking straight up or down, yaw and
// roll turn about the same line and only their combination is known: {90, 30, 20} returns yaw 30 -
// 20 = 10, and {-90, 30, 20} returns 30 + 20 = 50, both with roll 0.
TEST(QuaternionTest, EulerAnglesComeBackInZeroTo360) {
  const std::vector<EulerCase> cases = {
      {{30, 45, 60}, {30, 45, 60}},     {{-10, 0, 0}, {350, 0, 0}},    {{0, 370, 0}, {0, 10, 0}},
      {{0, -90, -45}, {0, 270, 315}},   {{100, 0, 0}, {80, 180, 180}},  // pitch beyond 90 folds over
      {{89.5f, 20, 0}, {89.5f, 20, 0}}, {{90, 30, 0}, {90, 30, 0}},     // straight down: roll folded into yaw
      {{90, 30, 20}, {90, 10, 0}},      {{-90, 30, 20}, {270, 50, 0}}, {{0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const glm::vec3 angles = Quaternion::EulerAngles(Quaternion::Euler(c.input));
    ExpectVecNear(angles, c.expected, 2e-3f);
    // Also compares the rotations themselves, so a row such as {100, 0, 0}, which returns quite
    // different angles, is shown to mean the same turn.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(angles), Quaternion::Euler(c.input)))
        << c.input.x << "," << c.input.y << "," << c.input.z;
  }
}

TEST(QuaternionTest, EulerRoundTripKeepsTheRotationEverywhere) {
  // A grid over all three angles, including the near-gimbal pitches.
  for (float x = -180; x <= 180; x += 22.5f) {
    for (float y = -180; y <= 180; y += 30) {
      for (float z = -180; z <= 180; z += 45) {
        const glm::quat q = Quaternion::Euler(x, y, z);
        const glm::vec3 angles = Quaternion::EulerAngles(q);
        // Compares the rotations and not the angles, since the angles read back may rightly differ
        // from x, y and z.
        ASSERT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f) << x << "," << y << "," << z;
        for (int axis = 0; axis < 3; ++axis) {
          ASSERT_GE(angles[axis], 0.0f);
          // 360 itself is excluded, so a full turn has to come back as 0. Rounding a tiny negative
          // angle upwards by 360 is where this could break.
          ASSERT_LT(angles[axis], 360.0f);
        }
      }
    }
  }
}

// The directions have different lengths, and one points almost straight down, where the horizontal
// part that sets the yaw is very small.
TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
  const std::vector<glm::vec3> directions = {Vector3::Forward, Vector3::Right, Vector3::Back,
                                             {1, 2, 3},        {-4, -1, 0.5f}, {0, -1, 0.01f}};
  for (const auto& direction : directions) {
    const glm::quat q = Quaternion::LookRotation(direction);
    ExpectVecNear(q * Vector3::Forward, glm::normalize(direction), 1e-4f);
    const glm::vec3 up = q * Vector3::Up;
    EXPECT_GE(up.y, -1e-5f);                                           // upright
    // Without roll the right axis stays horizontal, so it is at right angles to the world's up.
    EXPECT_NEAR(glm::dot(q * Vector3::Right, Vector3::Up), 0, 1e-4f);  // no roll
    // The quaternion must have length 1; otherwise it would not be a pure rotation.
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1, 1e-5f);
  }
  EXPECT_TRUE(
      Quaternion::Approximately(Quaternion::LookRotation(Vector3::Right), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::LookRotation({1, 0, 1}), Quaternion::Euler(0, 45, 0)));
  // A zero vector has no direction, so the result is no rotation instead of a division by zero
  // length.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity));
  // Looking straight up: pitch -90, the shortest turn from forward.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::LookRotation(Vector3::Up), Quaternion::Euler(-90, 0, 0)));
  // A custom up is honoured: looking forward with right as up rolls by -90.
  ExpectVecNear(Quaternion::LookRotation(Vector3::Forward, Vector3::Right) * Vector3::Up, Vector3::Right,
                1e-4f);
}

// For opposite directions the cross product is zero and gives no axis, and many half turns would
// do. The test therefore checks only where the direction ends up, not which axis was used.
TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
  const std::vector<std::pair<glm::vec3, glm::vec3>> pairs = {{Vector3::Forward, Vector3::Right},
                                                              {{1, 2, 3}, {-3, 0.5f, 2}},
                                                              {Vector3::Up, Vector3::Down},
                                                              {Vector3::Forward, Vector3::Back},
                                                              {Vector3::Right, Vector3::Right}};
  for (const auto& [from, to] : pairs) {
    // Both sides are normalized because a rotation keeps the length, while the two vectors of a
    // pair may differ in length.
    ExpectVecNear(Quaternion::FromToRotation(from, to) * glm::normalize(from), glm::normalize(to), 1e-4f);
  }
}

TEST(QuaternionTest, SlerpAndRotateTowards) {
  const glm::quat a = Quaternion::Euler(0, 0, 0);
  const glm::quat b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // t = 2 is clamped to 1 and ends at b; the unclamped version below continues at the same rate,
  // from 90 to 180 degrees.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(
      Quaternion::Approximately(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  // The short way round even when the second quaternion has the other sign.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(a, -b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // The short way from 350 to 10 passes through 0, so the middle is no rotation; averaging the
  // angles would give 180.
  EXPECT_TRUE(Quaternion::Approximately(
      Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
      Quaternion::Identity));
  // Halfway between two rotations, Lerp and Slerp agree by symmetry, so the same 45 degrees is
  // expected of both.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));

  EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
  // b and -b are the same rotation, so the angle between them is 0 although their components
  // differ.
  EXPECT_NEAR(Quaternion::Angle(b, -b), 0, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30, 1e-2f);
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
  // The step of 200 is larger than the 90 degrees left, so the turn stops at b.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::RotateTowards(a, b, 200), b));
  // The axis has length 2, and the result is still exactly a 90 degree yaw, so its length must not
  // count.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::AngleAxis(90, {0, 2, 0}), b));
  // A zero axis gives no rotation instead of failing.
  EXPECT_TRUE(Quaternion::Approximately(Quaternion::AngleAxis(90, Vector3::Zero), Quaternion::Identity));
}

}  // namespace
}  // namespace burrow
