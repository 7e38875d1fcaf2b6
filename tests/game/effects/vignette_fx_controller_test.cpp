/*
 * Plays the healing and damage tints on a full-screen image and checks colour and border density
 * over time. A tint moves from the current look to its peak, holds it and returns to the resting
 * look; a new tint kills the running one and carries on from the look it had reached. Disabling
 * the controller stops the tint. A parameterised suite then spoils one setting at a time and
 * expects a warning and an untouched image.
 */
#include "game/effects/vignette_fx_controller.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

// A full-screen vignette at rest (clear, density 1) and its controller with round test timings.
class VignetteFxControllerTest : public test::EffectsFixture {
 protected:
  VignetteFxControllerTest() {
    UiNode& node = frontHud().CreateChild("Vignette");
    node.Transform().Stretch();
    image = &node.AddComponent<Image>("UI/Vignette");
    // Set before any tint plays, because this is the look that tints return to.
    image->SetColor(kRest);
    vignette = &engine.scene().CreateGameObject("ScreenFx").AddComponent<VignetteFxController>();
    vignette->_vignetteImage = node.Ref();
    vignette->_healingColor = kGreen;
    // The healing phases add up to 1.5 s and the damage phases below to 0.6 s, in whole frames, so
    // the tests can stop exactly where a phase ends.
    vignette->_healingInDuration = 0.5f;
    vignette->_healingHoldDuration = 0.5f;
    vignette->_healingOutDuration = 0.5f;
    vignette->_healingEdgeDensity = 3.0f;
    vignette->_damageColor = kRed;
    vignette->_damageInDuration = 0.2f;
    vignette->_damageHoldDuration = 0.1f;
    vignette->_damageOutDuration = 0.3f;
    vignette->_damageEdgeDensity = 2.0f;
  }

  // Fully transparent, so nothing shows between tints.
  static constexpr UiColor kRest{1.0f, 1.0f, 1.0f, 0.0f};
  static constexpr UiColor kGreen{0.0f, 1.0f, 0.0f, 0.6f};
  static constexpr UiColor kRed{1.0f, 0.0f, 0.0f, 0.8f};

  Image* image = nullptr;
  VignetteFxController* vignette = nullptr;
};

TEST_F(VignetteFxControllerTest, TintPeaksHoldsAndReturnsToTheRestingLook) {
  vignette->PlayDamage();
  // The stops fall after 12, 18 and 36 frames: the end of the in-time, of the hold and of the
  // out-time.
  Advance(0.2f);
  EXPECT_EQ(image->Color(), kRed) << "at the damage colour after the in-time";
  EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 2.0f);
  Advance(0.1f);
  EXPECT_EQ(image->Color(), kRed) << "held";
  Advance(0.3f);
  EXPECT_EQ(image->Color(), kRest);
  EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 1.0f);
  EXPECT_FALSE(vignette->RunningSequence().IsActive());
}

TEST_F(VignetteFxControllerTest, DamageDuringHealingReplacesItFromWhereItWas) {
  vignette->PlayHealing();
  // A handle to the healing tint, kept because RunningSequence() will refer to the damage tint
  // after PlayDamage.
  const Sequence healing = vignette->RunningSequence();
  Advance(0.25f);
  const UiColor reached = image->Color();
  const float reachedDensity = image->PixelsPerUnitMultiplier();
  ASSERT_GT(reached.g, 0.2f) << "half-way into the green";
  ASSERT_GT(reachedDensity, 1.2f);

  vignette->PlayDamage();
  EXPECT_FALSE(healing.IsActive()) << "the healing tint is killed at once";
  // One frame is a twelfth of the 0.2 s in-time, so the look should have moved only slightly.
  Frame();
  const UiColor next = image->Color();
  EXPECT_GT(next.g, reached.g * 0.8f) << "continues from the green reached, no jump back to rest";
  EXPECT_LT(next.g, reached.g) << "heading for red";
  // Healing was taking red down from 1 towards 0, so red rising again shows that the damage tint
  // is in charge.
  EXPECT_GT(next.r, reached.r);
  EXPECT_NEAR(image->PixelsPerUnitMultiplier(), reachedDensity, 0.2f) << "the border carries on too";
  Advance(0.6f);
  // Had the second tint taken the interrupted look as its resting look, the image would settle
  // half-way into the healing colour.
  EXPECT_EQ(image->Color(), kRest) << "back to the look it had when created, not the green";
  EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 1.0f);
}

TEST_F(VignetteFxControllerTest, DisablingStopsTheTint) {
  vignette->PlayHealing();
  Advance(0.1f);
  vignette->setEnabled(false);
  // No frame is run in between: disabling stops the sequence at once.
  EXPECT_FALSE(vignette->RunningSequence().IsActive());
}

struct BadVignette {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // A plain function pointer, so the lambdas below must not capture anything.
  void (*spoil)(VignetteFxController&);
  const char* expected;
};

// Each case gets a freshly built fixture, so a spoiled field does not carry over to the next.
class VignetteBadValues : public VignetteFxControllerTest,
                          public ::testing::WithParamInterface<BadVignette> {};

TEST_P(VignetteBadValues, AreNamedAndTheTintSkipped) {
  LogCapture log;
  // The other damage settings stay valid, so the warning has to come from the spoiled one.
  GetParam().spoil(*vignette);
  vignette->PlayDamage();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().expected)) << log.Messages(LogLevel::Warning).size();
  EXPECT_FALSE(vignette->RunningSequence().IsActive());
  // By now a working tint would be at full red. In the MissingImage case the fixture's own pointer
  // still reaches the widget.
  Advance(0.2f);
  EXPECT_EQ(image->Color(), kRest);
}

INSTANTIATE_TEST_SUITE_P(
    VignetteFxController, VignetteBadValues,
    ::testing::Values(BadVignette{"NaNInTime",
                                  [](VignetteFxController& v) {
                                    // Comparisons with NaN are false, so a check such as "below
                                    // zero" would let it through; it needs a case of its own.
                                    v._damageInDuration = std::numeric_limits<float>::quiet_NaN();
                                  },
                                  "ScreenFx: VignetteFxController field _damageInDuration is nan"},
                      BadVignette{"NegativeHold",
                                  [](VignetteFxController& v) { v._damageHoldDuration = -1.0f; },
                                  "ScreenFx: VignetteFxController field _damageHoldDuration is -1"},
                      BadVignette{"ZeroDensity", [](VignetteFxController& v) { v._damageEdgeDensity = 0.0f; },
                                  "ScreenFx: VignetteFxController field _damageEdgeDensity is 0"},
                      BadVignette{"MissingImage", [](VignetteFxController& v) { v._vignetteImage = UiRef(); },
                                  "ScreenFx: VignetteFxController field _vignetteImage names no widget"}),
    [](const ::testing::TestParamInfo<BadVignette>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace burrow
