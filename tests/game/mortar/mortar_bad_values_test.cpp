/*
 * Feeds the mortar numbers and addresses it cannot use and checks that it warns once and carries
 * on. Bad tuning values still produce a flying shell, with a fallback delay or without harm, while
 * a shot lacking an address or finite positions makes neither shell nor marker. Both tables launch
 * the same shot twice, so a warning repeated per shot would show. An address with no prefab is
 * tried on its own at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/log/log_capture.hpp"
#include "mortar_world.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::kShell;

// NaN compares false with everything, itself included, so a plain "less than zero" check lets it
// through. That is why it gets rows apart from the negative values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row of bad tuning. `landsAfter` is the delay the shell is expected to use, which differs
// from `landDelay` when that is the bad value; `hurts` says whether the landing costs health.
struct BadShot {
  std::string what;
  float landDelay;
  float damage;
  float aoeRadius;
  // What the warning names; the shell still flies.
  std::string warned;
  float landsAfter;
  bool hurts;
};

class MortarBadValuesTest : public ::testing::TestWithParam<BadShot> {
 protected:
  test::MortarWorld world;
};

// The hero stands on the impact point, so any shell that may hurt does.
TEST_P(MortarBadValuesTest, IsToldOnceAndFliesWithASafeValue) {
  const BadShot& c = GetParam();
  LogCapture log;
  for (int shot = 0; shot < 2; ++shot) {
    world.Mortar().Launch(kShell, {4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, c.landDelay, c.damage, c.aoeRadius);
  }
  const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
  // Two launches, one warning. The assertion stops the test here because warnings[0] is read next.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'" + std::string(kShell) + "' has " + c.warned), std::string::npos)
      << warnings[0];

  // The two waits bracket the landing: with a delay of 1 s, the shells are still up at about 0.95
  // s and down at about 1.05 s.
  world.Play(c.landsAfter - 0.05f);
  ASSERT_EQ(world.shellsMade.size(), 2u);
  EXPECT_TRUE(world.shellsMade[0]->IsFlying());
  world.Play(0.1f);
  EXPECT_FALSE(world.shellsMade[0]->IsFlying());
  EXPECT_FALSE(world.shellsMade[1]->IsFlying());
  // Both shells land on the hero, so a row that hurts costs 2 x 5 and leaves 90 of 100.
  EXPECT_FLOAT_EQ(world.HeroHealth(), c.hurts ? test::kHeroHealth - 2.0f * 5.0f : test::kHeroHealth);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

constexpr float kFallback = MortarSystem::FALLBACK_LAND_DELAY;

// Each row spoils one value. A bad delay is replaced by the fallback and the damage still counts;
// bad damage or a bad radius leaves the 1 s flight alone and takes away the harm.
INSTANTIATE_TEST_SUITE_P(
    Tuning, MortarBadValuesTest,
    ::testing::Values(BadShot{"no flight time", 0.0f, 5.0f, 1.0f, "landDelay 0", kFallback, true},
                      BadShot{"negative flight time", -2.0f, 5.0f, 1.0f, "landDelay -2", kFallback, true},
                      BadShot{"flight time not a number", kNaN, 5.0f, 1.0f, "landDelay nan", kFallback, true},
                      BadShot{"endless flight", kInf, 5.0f, 1.0f, "landDelay inf", kFallback, true},
                      BadShot{"damage not a number", 1.0f, kNaN, 1.0f, "damage nan", 1.0f, false},
                      BadShot{"negative damage", 1.0f, -5.0f, 1.0f, "damage -5", 1.0f, false},
                      BadShot{"radius not a number", 1.0f, 5.0f, kNaN, "aoeRadius nan", 1.0f, false},
                      BadShot{"negative radius", 1.0f, 5.0f, -1.0f, "aoeRadius -1", 1.0f, false}),
    test::NameFromWhat{});

struct UnfiredShot {
  std::string what;
  std::string address;
  glm::vec3 origin;
  glm::vec3 target;
};

class MortarUnfiredTest : public ::testing::TestWithParam<UnfiredShot> {};

TEST_P(MortarUnfiredTest, FiresNothingAndSaysWhyOnce) {
  const UnfiredShot& c = GetParam();
  test::MortarWorld world;
  LogCapture log;
  world.Mortar().Launch(c.address, c.origin, c.target, 1.0f, 5.0f, 1.0f);
  world.Mortar().Launch(c.address, c.origin, c.target, 1.0f, 5.0f, 1.0f);
  // Runs past the 1 s delay, so a shell launched in spite of the bad input would have been made
  // and landed by now.
  world.Play(1.5f);
  EXPECT_TRUE(world.shellsMade.empty());
  EXPECT_TRUE(world.markersMade.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "was not fired"));
  EXPECT_FLOAT_EQ(world.HeroHealth(), test::kHeroHealth);
}

// The infinite component sits in z and the NaN in x, so checking a single axis would not satisfy
// both rows.
INSTANTIATE_TEST_SUITE_P(
    Shots, MortarUnfiredTest,
    ::testing::Values(UnfiredShot{"no address", "", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      UnfiredShot{"origin not a number", kShell, {kNaN, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      UnfiredShot{"target at infinity", kShell, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -kInf}}),
    test::NameFromWhat{});

TEST(MortarUnknownShellTest, AnAddressWithoutAPrefabIsNamedAndTheGameGoesOn) {
  test::MortarWorld world;
  LogCapture log;
  // The target is where the hero stands, with damage 5 and radius 1, so unchanged health shows
  // that a shot without a shell does no harm on landing.
  world.Mortar().Launch("Mortar/NoSuchShell", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, 5.0f, 1.0f);
  world.Play(1.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mortar/NoSuchShell"));
  EXPECT_FLOAT_EQ(world.HeroHealth(), test::kHeroHealth);
}

}  // namespace
}  // namespace burrow
