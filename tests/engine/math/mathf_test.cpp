/*
 * Pins down the scalar maths helpers with tables of known values and with simulated frames. The
 * angle functions work in degrees and follow the shorter arc without wrapping their result back
 * into 0 to 360. The smooth-damp tests feed each result and the velocity back into the next call,
 * because the caller keeps the velocity between frames.
 */
#include "engine/math/mathf.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace burrow {
namespace {

struct AngleCase {
  float current;
  float target;
  float expected;
};

// The result lies above -180 and up to 180, so a half turn comes out as +180 both for 0 to 180 and
// for 0 to -180. From -170 to 170 the plain difference is 340, which becomes -20.
TEST(MathfTest, DeltaAngleTakesTheShortestSignedTurn) {
  const std::vector<AngleCase> cases = {
      {0, 90, 90},           {90, 0, -90},   {350, 10, 20},    {10, 350, -20}, {0, 180, 180},
      {0, -180, 180},        {0, 540, 180},  {-170, 170, -20}, {720, 0, 0},    {0, 359, -1},
      {45, 45 + 3 * 360, 0}, {179, -179, 2}, {-179, 179, -2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, AngleStepsFollowTheShortestArc) {
  // From 350 to 10 the shortest turn is +20, and half of it gives 360, not 0: the result continues
  // from the start angle.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10, 1e-4f);  // t clamped
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 20, 10), 360, 1e-4f);
  // The shortest turn from 20 to 350 is -30, so a step of 10 goes down to 10.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(20, 350, 10), 10, 1e-4f);
  // The remaining 5 degrees are less than the step, so the target itself is returned, which is why
  // this can be compared exactly.
  EXPECT_EQ(Mathf::MoveTowardsAngle(10, 15, 10), 15);
  EXPECT_NEAR(Mathf::Repeat(-10, 360), 350, 1e-4f);
  EXPECT_NEAR(Mathf::Repeat(370, 360), 10, 1e-4f);
}

struct LerpCase {
  float a, b, t, lerp, unclamped;
};

// Outside 0 to 1 the two versions differ: for 0 to 10 with t = 2, the clamped one stops at 10 and
// the unclamped one goes on to 20.
TEST(MathfTest, InterpolationAtKnownPoints) {
  const std::vector<LerpCase> cases = {
      {0, 10, 0.5f, 5, 5},        {0, 10, -1, 0, -10}, {0, 10, 2, 10, 20},
      {10, 0, 0.25f, 7.5f, 7.5f}, {-4, 4, 1, 4, 4},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.lerp);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
  }
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  // The range may run downwards: (12 - 20) / (10 - 20) = 0.8.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 0), 0.0f);
  // With equal ends the division would be by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(0.3f), 0.3f);
}

TEST(MathfTest, MoveTowardsNeverPassesTheTarget) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, -3), -3);  // a negative step moves away
}

// The tolerance grows with the values: a difference of 0.5 passes at one million, while 0.00001 is
// already too much at 1. Next to zero a floor takes over, which lies between 7 and 9 times the
// smallest positive float.
TEST(MathfTest, ApproximatelyIsRelativeWithAFloorNearZero) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 7 * tiny));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 9 * tiny));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_TRUE(Mathf::Approximately(-3.0f, -3.0f));
}

// Runs a smooth-damp towards target at 60 frames per second and checks it arrives without passing.
void ExpectConvergesWithoutOvershoot(float start, float target, float smoothTime, float maxSpeed,
                                     float startVelocity = 0) {
  float value = start;
  float velocity = startVelocity;
  // Multiplying by the direction lets the same two checks serve upward and downward runs.
  const float direction = target > start ? 1.0f : -1.0f;
  for (int frame = 0; frame < 600; ++frame) {
    const float previous = value;
    value = Mathf::SmoothDamp(value, target, velocity, smoothTime, maxSpeed, 1.0f / 60.0f);
    // A failed ASSERT leaves only this helper, so the caller goes on with its next run.
    ASSERT_LE((value - target) * direction, 0.0f) << "passed the target at frame " << frame;
    ASSERT_GE((value - previous) * direction, 0.0f) << "moved backwards at frame " << frame;
    // The cap holds per frame: at 20 units per second a step may be at most a third of a unit,
    // with 0.1 percent left for rounding.
    if (maxSpeed != Mathf::Infinity) {
      ASSERT_LE(std::abs(value - previous), maxSpeed / 60.0f * 1.001f);
    }
  }
  EXPECT_NEAR(value, target, 1e-3f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  ExpectConvergesWithoutOvershoot(0, 10, 0.3f, Mathf::Infinity);
  ExpectConvergesWithoutOvershoot(10, -5, 0.1f, Mathf::Infinity);
  ExpectConvergesWithoutOvershoot(0, 100, 0.5f, 20.0f);                  // capped: 20 units/s
  ExpectConvergesWithoutOvershoot(0, 1, 0.0f, Mathf::Infinity);          // floored smooth time
  // At 200 units per second the first frame alone would cover more than three times the distance,
  // so this run passes only if the motion is stopped at the target.
  ExpectConvergesWithoutOvershoot(0, 1, 0.5f, Mathf::Infinity, 200.0f);  // rushing in: stops on the target
  ExpectConvergesWithoutOvershoot(0, -1, 0.5f, Mathf::Infinity, -200.0f);
}

TEST(MathfTest, SmoothDampFollowsTheReferenceCurve) {
  // One 0.1 s step from rest, smoothTime 1: omega 2, x 0.2, exp 1/(1 + 0.2 + 0.0192 + 0.00188).
  float velocity = 0;
  const float value = Mathf::SmoothDamp(0, 10, velocity, 1.0f, 0.1f);
  const float exp = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
  // The start is -10 from the target, and the damping term is (0 + 2 * -10) * 0.1 = -2. With exp
  // about 0.819 the value is 10 - 12 * 0.819, about 0.173, and the velocity 4 * 0.819, about 3.28.
  EXPECT_NEAR(value, 10 + (-10 - 2.0f) * exp, 1e-5f);
  EXPECT_NEAR(velocity, (0 - 2 * -2.0f) * exp, 1e-5f);
}

// A step of zero seconds must return the same value and keep the velocity. Computing a velocity as
// distance over time would divide by zero here, even 0 by 0 when already at the target.
TEST(MathfTest, SmoothDampWithoutTimeChangesNothing) {
  float velocity = 3;
  EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.2f, 0.0f), 1);
  EXPECT_EQ(velocity, 3);
  float still = 0;
  EXPECT_EQ(Mathf::SmoothDamp(5, 5, still, 0.2f, 0.0f), 5);
  EXPECT_EQ(still, 0);
}

// The value climbs from 350 towards 370, the same direction as 10. Going the long way round would
// leave the range at once.
TEST(MathfTest, SmoothDampAngleTurnsAcrossTheWrap) {
  float value = 350;
  float velocity = 0;
  for (int frame = 0; frame < 600; ++frame) {
    value = Mathf::SmoothDampAngle(value, 10, velocity, 0.2f, 1.0f / 60.0f);
    ASSERT_GE(value, 350.0f);
    ASSERT_LE(value, 370.0f);
  }
  // Compared through DeltaAngle because the value ends near 370, not near 10.
  EXPECT_NEAR(Mathf::DeltaAngle(value, 10), 0, 1e-3f);
}

}  // namespace
}  // namespace burrow
