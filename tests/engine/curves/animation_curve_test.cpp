/*
 * Pins down AnimationCurve by numbers: cubic Hermite values between keys, held values outside
 * them, the preset shapes, steps made by infinite slopes, and how keys are sorted, refused and
 * removed. Most expected values can be checked by hand from the key lists. LogCapture counts
 * warnings where it matters whether a key is dropped loudly or quietly.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/curves/animation_curve.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

constexpr float kTolerance = 1e-5f;

// Two keys with different slopes on each side, then a flat third key: values between keys were worked
// out by hand from the Hermite basis (h00, h10, h01, h11) with the segment length scaling the slopes.
AnimationCurve HandWorkedCurve() {
  // A key is time, value, slope arriving, slope leaving. The first segment thus uses the leaving
  // slope 1 and the arriving slope -2, both multiplied by its length 2; the second has 0 at both
  // ends.
  return AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 4.0f, -2.0f, 0.0f}, {3.0f, 1.0f, 0.0f, 0.0f}});
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAtAndBetweenKeys) {
  const AnimationCurve curve = HandWorkedCurve();
  struct Case {
    float time;
    float expected;
  };
  const Case cases[] = {
      {0.0f, 0.0f},      // first key
      {0.5f, 1.09375f},  // s = 0.25: 0.140625*2*1 + 0.15625*4 + (-0.046875)*2*(-2)
      {1.0f, 2.75f},     // s = 0.5:  0.125*2*1 + 0.5*4 + (-0.125)*2*(-2)
      {1.5f, 4.03125f},  // s = 0.75: 0.046875*2*1 + 0.84375*4 + (-0.140625)*2*(-2)
      {2.0f, 4.0f},      // middle key
      {2.5f, 2.5f},      // flat slopes on both sides: halfway between 4 and 1
      {3.0f, 1.0f},      // last key
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, kTolerance) << "t=" << c.time;
}

TEST(AnimationCurveTest, HoldsEndValuesOutsideTheKeys) {
  const AnimationCurve curve = HandWorkedCurve();
  EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.0001f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1e9f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 1.0f);
  // NaN compares false with everything, so range checks alone would not catch it; the result still
  // has to be a plain number.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 0.0f);

  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  // With a single key there is no segment, so its slopes of 3 have no effect and 7 holds on both
  // sides.
  EXPECT_FLOAT_EQ(AnimationCurve({{1.0f, 7.0f, 3.0f, 3.0f}}).Evaluate(0.0f), 7.0f);
  EXPECT_FLOAT_EQ(AnimationCurve({{1.0f, 7.0f, 3.0f, 3.0f}}).Evaluate(2.0f), 7.0f);
}

TEST(AnimationCurveTest, PresetsGiveTheirShapes) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Ease in-out has flat ends, which reduces the Hermite form to 3s^2 - 2s^3: s = 0.25 gives
  // 0.1875 - 0.03125 = 0.15625, and time 1.5 of 2 gives s = 0.75 and 0.84375. The falling line has
  // slope -4 / 2 = -2, so 1.5 after its start it is at 2 - 3 = -1.
  const Case cases[] = {
      {"linear rising", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f), 0.5f, 2.5f},
      {"linear rising", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f), 1.0f, 5.0f},
      {"linear falling", AnimationCurve::Linear(1.0f, 2.0f, 3.0f, -2.0f), 2.5f, -1.0f},
      {"linear past end", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 4.0f, 1.0f},
      {"ease in-out is smoothstep", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
      {"ease in-out middle", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
      {"ease in-out scaled", AnimationCurve::EaseInOut(0.0f, 2.0f, 2.0f, 6.0f), 1.5f, 2.0f + 4.0f * 0.84375f},
      {"constant", AnimationCurve::Constant(0.0f, 1.0f, 7.0f), 0.3f, 7.0f},
      {"constant before start", AnimationCurve::Constant(0.0f, 1.0f, 7.0f), -1.0f, 7.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, kTolerance) << c.name << " at " << c.time;
  }
}

TEST(AnimationCurveTest, ZeroLengthPresetCollapsesToOneKeyQuietly) {
  LogCapture log;
  // Equal times would make the slope a division by zero. The start value 3 is kept, and unlike a
  // duplicate in a key list this logs nothing.
  const AnimationCurve curve = AnimationCurve::Linear(1.0f, 3.0f, 1.0f, 5.0f);
  EXPECT_EQ(curve.length(), 1u);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 3.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 3.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(AnimationCurveTest, InfiniteSlopeMakesAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite slope at either end of a segment, of either sign, holds the left value until the
  // right key. Fed into the Hermite sum it would give infinity or NaN instead.
  const AnimationCurve outStep({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(outStep.Evaluate(0.999f), 1.0f);
  EXPECT_FLOAT_EQ(outStep.Evaluate(1.0f), 5.0f);
  const AnimationCurve inStep({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, -inf, 0.0f}});
  EXPECT_FLOAT_EQ(inStep.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAndUnusableOrDuplicateKeysAreRefused) {
  LogCapture log;
  // Two of the five keys are dropped with a warning each: the second one at t = 1 and the one with
  // a NaN time.
  AnimationCurve curve({{2.0f, 20.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}, {1.0f, 99.0f}, {std::nanf(""), 1.0f}});
  ASSERT_EQ(curve.length(), 3u);
  EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(curve.keys()[1].value, 10.0f);  // the first key written at t = 1 wins
  EXPECT_FLOAT_EQ(curve.keys()[2].time, 2.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);

  // The result is the index after sorting: 1.5 lands behind 0 and 1, at 2, while -1 goes to the
  // front and shifts the rest.
  EXPECT_EQ(curve.AddKey({1.5f, 15.0f}), std::optional<std::size_t>(2));
  EXPECT_EQ(curve.AddKey({-1.0f, -10.0f}), std::optional<std::size_t>(0));
  EXPECT_EQ(curve.AddKey({1.5f, 0.0f}), std::nullopt);
  // Values must be finite and slopes must not be NaN, though infinite slopes are allowed, as the
  // step test shows.
  EXPECT_EQ(curve.AddKey({3.0f, std::numeric_limits<float>::infinity()}), std::nullopt);
  EXPECT_EQ(curve.AddKey({3.0f, 1.0f, std::nanf(""), 0.0f}), std::nullopt);
  EXPECT_EQ(curve.length(), 5u);

  curve.RemoveKey(0);
  // An index past the end is ignored, so only the key at -1 goes and four remain.
  curve.RemoveKey(42);
  ASSERT_EQ(curve.length(), 4u);
  EXPECT_FLOAT_EQ(curve.keys().front().time, 0.0f);
}

}  // namespace
}  // namespace burrow
