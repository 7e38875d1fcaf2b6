/*
 * Checks the value rules of Image and TextLabel on objects built on their own, with no canvas or
 * node behind them. Setters get out-of-range, NaN and infinite input to settle whether they clamp
 * it or refuse it. The geometry tests switch an image to Filled, then read FilledRect for linear
 * fills and RadialSweep for radial ones. The linear cases are rows of a table, and each row runs
 * as a test named after its description.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/log/log_capture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "support/case_name.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

TEST(ImageTest, FillAmountIsClampedToAFraction) {
  Image image;
  EXPECT_EQ(image.FillAmount(), 1.0f);
  // NaN has to come out as 0. If it were stored, the comparison below would fail, since NaN equals
  // nothing, not even itself.
  for (const auto& [given, kept] :
       {std::pair{0.3f, 0.3f}, std::pair{-0.5f, 0.0f}, std::pair{1.7f, 1.0f}, std::pair{0.0f, 0.0f},
        std::pair{std::numeric_limits<float>::quiet_NaN(), 0.0f},
        std::pair{std::numeric_limits<float>::infinity(), 1.0f}}) {
    image.SetFillAmount(given);
    EXPECT_EQ(image.FillAmount(), kept) << given;
  }
  image.SetAlpha(2.0f);
  EXPECT_EQ(image.Color().a, 1.0f);
}

TEST(ImageTest, PixelDensityMultiplierTakesOnlyPositiveFiniteValues) {
  LogCapture log;
  Image image("UI/Vignette");
  EXPECT_EQ(image.PixelsPerUnitMultiplier(), 1.0f);
  EXPECT_TRUE(image.SetPixelsPerUnitMultiplier(2.5f));
  EXPECT_EQ(image.PixelsPerUnitMultiplier(), 2.5f);
  EXPECT_TRUE(image.SetPixelsPerUnitMultiplier(0.01f)) << "a thick border is still a border";
  // Unlike the fill amount, a bad multiplier is refused rather than clamped: the setter returns
  // false and the 0.01 set above stays.
  for (const float bad :
       {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // Emptied on each pass, so the warning found below belongs to this value and not to an earlier
    // one.
    log.Clear();
    EXPECT_FALSE(image.SetPixelsPerUnitMultiplier(bad)) << bad;
    EXPECT_EQ(image.PixelsPerUnitMultiplier(), 0.01f) << "the last good value stays after " << bad;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/Vignette")) << "the warning names the image";
  }
}

struct FillCase {
  const char* what;
  FillMethod method;
  // Read together with the method: 0 is left or bottom, 1 is right or top.
  FillOrigin origin;
  float amount;
  UiRect expected;  // of the rectangle (100, 200)-(300, 300)
};

// GoogleTest finds this by argument-dependent lookup and prints the description when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* out) {
  *out << c.what;
}

class LinearFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(LinearFill, ShowsTheFilledPart) {
  const FillCase& c = GetParam();
  Image image;
  image.SetType(ImageType::Filled);
  image.SetFillMethod(c.method);
  image.SetFillOrigin(c.origin);
  image.SetFillAmount(c.amount);
  test::ExpectRectNear(image.FilledRect({{100, 200}, {300, 300}}), c.expected);
}

// The rectangle is 200 wide and 100 high, so a quarter across is 50 units and 0.4 upwards is 40.
// Filling from the top keeps max.y and raises min.y to 300 - 40 = 260. An empty fill keeps its
// height and shrinks to zero width at the edge it starts from.
INSTANTIATE_TEST_SUITE_P(
    Origins, LinearFill,
    ::testing::Values(
        FillCase{"horizontal from the left", FillMethod::Horizontal, 0, 0.25f, {{100, 200}, {150, 300}}},
        FillCase{"horizontal from the right", FillMethod::Horizontal, 1, 0.25f, {{250, 200}, {300, 300}}},
        FillCase{"vertical from the bottom", FillMethod::Vertical, 0, 0.4f, {{100, 200}, {300, 240}}},
        FillCase{"vertical from the top", FillMethod::Vertical, 1, 0.4f, {{100, 260}, {300, 300}}},
        FillCase{"empty fill", FillMethod::Horizontal, 0, 0.0f, {{100, 200}, {100, 300}}},
        FillCase{
            "radial keeps the whole rectangle", FillMethod::Radial360, 0, 0.5f, {{100, 200}, {300, 300}}}),
    test::NameFromWhat());

TEST(ImageTest, RadialFillSweepsFromItsOrigin) {
  Image ring;
  ring.SetType(ImageType::Filled);
  ring.SetFillMethod(FillMethod::Radial360);
  ring.SetFillAmount(0.5f);
  ring.SetFillOrigin(2);  // top, clockwise
  RadialFill fill = ring.RadialSweep();
  // Angles are in radians, counterclockwise from the positive x axis, so the top is at +pi/2. A
  // clockwise sweep is negative: half of a full turn gives -pi.
  EXPECT_NEAR(fill.startAngle, glm::half_pi<float>(), 1e-6f);
  EXPECT_NEAR(fill.sweep, -glm::pi<float>(), 1e-6f);

  ring.SetFillClockwise(false);
  ring.SetFillOrigin(9);  // out of range reads as bottom
  ring.SetFillAmount(0.25f);
  // Bottom is -pi/2, and a quarter turn counterclockwise is +pi/2.
  fill = ring.RadialSweep();
  EXPECT_NEAR(fill.startAngle, -glm::half_pi<float>(), 1e-6f);
  EXPECT_NEAR(fill.sweep, glm::half_pi<float>(), 1e-6f);

  // A simple image is whole whatever its fill settings.
  ring.SetType(ImageType::Simple);
  // The amount is still 0.25 here, yet the sweep is a full turn.
  EXPECT_NEAR(ring.RadialSweep().sweep, glm::two_pi<float>(), 1e-6f);
  EXPECT_EQ(ring.FilledRect({{0, 0}, {10, 10}}), (UiRect{{0, 0}, {10, 10}}));
}

TEST(TextLabelTest, CountsWritesAndKeepsSizesSane) {
  TextLabel label("HP: 75/149");
  EXPECT_EQ(label.Text(), "HP: 75/149");
  // The text given to the constructor is not a write, but setting the same text again is, hence
  // the 2 below.
  EXPECT_EQ(label.TextWrites(), 0u);
  label.SetText("HP: 75/149");
  label.SetText("<color=#00FF02>3/3</color>");
  EXPECT_EQ(label.TextWrites(), 2u);
  EXPECT_EQ(label.Text(), "<color=#00FF02>3/3</color>");
  label.SetFontSize(-4.0f);
  EXPECT_EQ(label.FontSize(), 0.0f);
  label.SetFontSize(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(label.FontSize(), 0.0f);
  EXPECT_FALSE(label.RaycastTarget());
}

}  // namespace
}  // namespace burrow
