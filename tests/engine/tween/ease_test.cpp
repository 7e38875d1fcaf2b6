#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/ease.hpp"

namespace burrow {
namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float at02;
  float at05;
  float at09;
};

// Expected values come from the textbook closed forms (Penner, written independently of the engine's
// code), evaluated at t = 0.2, 0.5 and 0.9; Back uses the standard overshoot 1.70158, OutElastic
// amplitude 1.70158 and period 0.3.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.2f, 0.5f, 0.9f},
    {Ease::InSine, "InSine", 0.04894348f, 0.2928932f, 0.8435655f},
    {Ease::OutSine, "OutSine", 0.309017f, 0.7071068f, 0.9876883f},
    {Ease::InOutSine, "InOutSine", 0.0954915f, 0.5f, 0.9755283f},
    {Ease::InQuad, "InQuad", 0.04f, 0.25f, 0.81f},
    {Ease::OutQuad, "OutQuad", 0.36f, 0.75f, 0.99f},
    {Ease::InOutQuad, "InOutQuad", 0.08f, 0.5f, 0.98f},
    {Ease::InCubic, "InCubic", 0.008f, 0.125f, 0.729f},
    {Ease::OutCubic, "OutCubic", 0.488f, 0.875f, 0.999f},
    {Ease::InOutCubic, "InOutCubic", 0.032f, 0.5f, 0.996f},
    {Ease::InQuint, "InQuint", 0.00032f, 0.03125f, 0.59049f},
    {Ease::OutQuint, "OutQuint", 0.67232f, 0.96875f, 0.99999f},
    {Ease::InOutQuint, "InOutQuint", 0.00512f, 0.5f, 0.99984f},
    {Ease::InBack, "InBack", -0.04645056f, -0.0876975f, 0.591172f},
    {Ease::OutBack, "OutBack", 0.7058022f, 1.087697f, 1.014314f},
    {Ease::InOutBack, "InOutBack", -0.09255566f, 0.5f, 1.037519f},
    {Ease::OutBounce, "OutBounce", 0.3025f, 0.765625f, 0.988125f},
    {Ease::OutElastic, "OutElastic", 0.8269301f, 0.9783663f, 0.9980469f},
};

TEST(EaseTest, StandardEasesMatchTheirClosedFormsAtKnownPoints) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.2f, 1.0f), c.at02, 2e-6f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f, 1.0f), c.at05, 2e-6f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.9f, 1.0f), c.at09, 2e-6f);
    // Every ease starts at 0 and lands on 1, and scales with the duration.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f, 1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f, 1.0f), 1.0f, 1e-6f);
    if (c.ease != Ease::OutElastic) {
      EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f, 2.0f), c.at05, 2e-6f);
    }
  }
}

TEST(EaseTest, BackOvershootAndElasticAmplitudeAndPeriodAreHonoured) {
  // OutBack with overshoot 0.1 (a gentle reveal): 1 + 1.1(t-1)^3 + 0.1(t-1)^2 at t = 0.5.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 1.0f, 0.1f), 1.0f - 1.1f / 8.0f + 0.1f / 4.0f, 1e-6f);
  // Amplitude 1, period 0.5: 2^-10t sin((t - p/4) 2pi / p) + 1.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.2f, 1.0f, 1.0f, 0.5f), 1.2022542f, 1e-5f);
  // Amplitudes below 1 count as 1.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.2f, 1.0f, 0.2f, 0.5f), 1.2022542f, 1e-5f);
  // The period is in seconds: 0.6 s over a 2 s tween is the same shape as 0.3 over 1 s.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.4f, 2.0f, 1.0f, 0.6f), 1.125f, 1e-5f);
}

TEST(EaseTest, OutOfRangeTimesAndZeroDurationsClamp) {
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, -1.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 3.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InBack, std::nanf(""), 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutSine, 0.0f, 0.0f), 1.0f);
}

}  // namespace
}  // namespace burrow
