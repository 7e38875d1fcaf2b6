/*
 * Checks who is hurt when a mortar shell lands. Each case places the actor in control at an offset
 * from the impact, fires one shell, and compares health and recorded events just before and just
 * after the landing. The last test fires three shells with different numbers to show that each is
 * judged by its own damage and radius.
 */
#include <gtest/gtest.h>

#include <string>

#include "mortar_world.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::kShell;

constexpr float kDamage = 15.0f;
constexpr float kRadius = 2.5f;
const glm::vec3 kImpact{10.0f, 0.0f, 4.0f};

// The worm can be underground whether or not the hero rides it, so the two flags are set
// separately.
struct LandingCase {
  std::string what;
  glm::vec3 heroOffset;  // from the impact point
  bool mounted;
  bool wormUnderground;
  bool hurt;
};

class MortarLandingTest : public ::testing::TestWithParam<LandingCase> {
 protected:
  test::MortarWorld world;
};

TEST_P(MortarLandingTest, HurtsTheHeroOnlyInsideTheRadiusWithTheWormAboveGround) {
  const LandingCase& c = GetParam();
  world.manager.mounted = c.mounted;
  // While riding the hero sits on the worm: the actor in control stands where he is.
  (c.mounted ? world.manager.wormPosition : world.manager.heroPosition) = kImpact + c.heroOffset;
  world.manager.wormUnderground = c.wormUnderground;

  world.Mortar().Launch(kShell, {0.0f, 3.0f, 0.0f}, kImpact, 1.0f, kDamage, kRadius);
  // The waits stand on both sides of the 1 s landing, at about 0.9 s and 1.1 s, so harm at launch
  // or in flight would be noticed.
  world.Play(0.9f);
  EXPECT_FLOAT_EQ(world.HeroHealth(), test::kHeroHealth);  // nothing before the landing
  world.Play(0.2f);
  EXPECT_FLOAT_EQ(world.HeroHealth(), c.hurt ? test::kHeroHealth - kDamage : test::kHeroHealth);
  // Health alone could hide two smaller hits, so the event list must hold exactly one entry of 15,
  // or none.
  EXPECT_EQ(world.events, c.hurt ? std::vector<std::string>{"damaged 15"} : std::vector<std::string>{});
}

// The radius is exclusive: 2.49 hurts and 2.5 does not, nor does the diagonal, where 1.5² + 2² =
// 6.25 = 2.5². Height is ignored, so 30 above at a ground distance of 1 still hurts. A worm
// underground spares the hero even on foot at the impact point.
INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, MortarLandingTest,
    ::testing::Values(LandingCase{"on the impact point", {0.0f, 0.0f, 0.0f}, false, false, true},
                      LandingCase{
                          "just inside the radius", {0.0f, 0.0f, kRadius - 0.01f}, false, false, true},
                      LandingCase{"exactly at the radius", {kRadius, 0.0f, 0.0f}, false, false, false},
                      LandingCase{"at the radius on a diagonal", {1.5f, 0.0f, 2.0f}, false, false, false},
                      LandingCase{"outside the radius", {0.0f, 0.0f, 4.0f}, false, false, false},
                      LandingCase{"high above the impact", {1.0f, 30.0f, 0.0f}, false, false, true},
                      LandingCase{"far below the impact", {0.0f, -12.0f, 1.0f}, false, false, true},
                      LandingCase{"riding on the surface", {1.0f, 0.0f, 1.0f}, true, false, true},
                      LandingCase{"riding with the worm underground", {0.0f, 0.0f, 0.0f}, true, true, false},
                      LandingCase{"on foot while the worm is below", {0.0f, 0.0f, 0.0f}, false, true, false}),
    test::NameFromWhat{});

TEST(MortarLandingEachShellTest, EveryShellJudgesItsOwnImpactWithItsOwnNumbers) {
  test::MortarWorld world;
  world.manager.heroPosition = {0.0f, 0.0f, 0.0f};
  // One lands on the hero, one a little away with a wide radius, one a little away with a narrow one.
  world.Mortar().Launch(kShell, {5.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, 7.0f, 1.0f);
  // The hero is 3 away from this impact and from the next. Radius 4 reaches him and costs 11;
  // radius 2 does not, so the 50 is never dealt.
  world.Mortar().Launch(kShell, {5.0f, 0.0f, 5.0f}, {3.0f, 0.0f, 0.0f}, 1.5f, 11.0f, 4.0f);
  world.Mortar().Launch(kShell, {5.0f, 0.0f, 5.0f}, {3.0f, 0.0f, 0.0f}, 2.0f, 50.0f, 2.0f);
  world.Play(2.2f);
  // The delays of 1, 1.5 and 2 s keep the landings apart, which fixes the order of the events. The
  // losses add up to 7 + 11 = 18.
  EXPECT_EQ(world.events, (std::vector<std::string>{"damaged 7", "damaged 11"}));
  EXPECT_FLOAT_EQ(world.HeroHealth(), test::kHeroHealth - 18.0f);
}

}  // namespace
}  // namespace burrow
