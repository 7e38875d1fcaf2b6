/*
 * Follows mortar shells through the air and back into their pool. The table test samples one
 * flight frame by frame and checks growth, apex, midpoint and landing against the land delay. The
 * reuse tests then launch again after a landing and check that the same shell object returns in
 * its starting state, under the address it was made for. A first shell needs a frame to be made,
 * whereas a pooled one is active as soon as Launch returns, and the checks are placed accordingly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "mortar_world.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::kFrame;
using test::kShell;

// A flight followed frame by frame: the shell's height and scale after each frame.
struct Sample {
  // Seconds since launch, counted in whole frames: the frame that makes the shell is number 1, so
  // the first sample is at 0.01 s.
  float time = 0.0f;
  glm::vec3 position{0.0f};
  float scale = 0.0f;
};

struct FlightCase {
  std::string what;
  float landDelay;
  float fullSizeAt;
};

class MortarFlightTest : public ::testing::TestWithParam<FlightCase> {
 protected:
  // Fires one shell from `origin` to `target` and records it until it has landed.
  std::vector<Sample> Fly(const glm::vec3& origin, const glm::vec3& target, float landDelay) {
    world.Mortar().Launch(kShell, origin, target, landDelay, 10.0f, 1.0f);
    std::vector<Sample> samples;
    world.Frames(1);  // the shell is made and starts its flight in this frame
    // An EXPECT with an early return, since gtest's ASSERT macros cannot be used in a function
    // that returns a value. The caller then stops on the empty list.
    EXPECT_EQ(world.shellsMade.size(), 1u);
    if (world.shellsMade.empty()) return samples;
    MortarProjectileController& shell = *world.shellsMade.front();
    // Sampling ends when the shell stops flying, so the last sample is the final frame in the air.
    // The landed position is not among the samples and is read from the shell itself.
    for (int frame = 1; shell.IsFlying(); ++frame) {
      samples.push_back({static_cast<float>(frame) * kFrame, shell.transform().position(),
                         shell.transform().localScale().x});
      world.Frames(1);
    }
    return samples;
  }

  test::MortarWorld world;
};

TEST_P(MortarFlightTest, GrowsClimbsAndLandsOnTime) {
  const FlightCase& c = GetParam();
  // The ends differ in height, so an apex measured from the target or from the middle of the two
  // would not pass.
  const glm::vec3 origin{2.0f, 1.0f, -3.0f};
  const glm::vec3 target{12.0f, -0.5f, 7.0f};
  const std::vector<Sample> samples = Fly(origin, target, c.landDelay);
  ASSERT_FALSE(samples.empty());

  // Full size first reached within a frame of max(T / 15, 0.1) s.
  const auto full =
      std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.scale >= 1.0f; });
  ASSERT_NE(full, samples.end());
  // The tolerance is one frame plus a hundredth of it, which leaves room for float rounding in the
  // summed times.
  EXPECT_NEAR(full->time, c.fullSizeAt, kFrame * 1.01f);
  EXPECT_LT(samples.front().scale, 1.0f);

  // The apex is 8 above the launch, at half the flight, halfway along in plan view.
  const auto apex = std::max_element(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) {
    return a.position.y < b.position.y;
  });
  // With the launch at y = 1 the top is at 9, even though the target lies at -0.5.
  EXPECT_NEAR(apex->position.y, origin.y + 8.0f, 1e-3f);
  EXPECT_NEAR(apex->time, c.landDelay / 2.0f, kFrame * 1.01f);
  const auto half = std::min_element(samples.begin(), samples.end(), [&](const Sample& a, const Sample& b) {
    return std::abs(a.time - c.landDelay / 2.0f) < std::abs(b.time - c.landDelay / 2.0f);
  });
  // Expected at x = 7, z = 2. Both axes cover 10 units, so the shortest flight of 1 s moves 0.1
  // per frame; 0.11 allows one frame off the exact half.
  EXPECT_NEAR(half->position.x, (origin.x + target.x) / 2.0f, 0.11f);
  EXPECT_NEAR(half->position.z, (origin.z + target.z) / 2.0f, 0.11f);

  // It lands on the aimed point after T.
  EXPECT_NEAR(samples.back().time, c.landDelay, kFrame * 1.01f);
  const glm::vec3 landed = world.shellsMade.front()->transform().position();
  // Much tighter than the 0.1 or less that a frame of flight covers on x, so the shell must end on
  // the target itself and not a frame short of it.
  EXPECT_NEAR(landed.x, target.x, 1e-4f);
  EXPECT_NEAR(landed.y, target.y, 1e-4f);
  EXPECT_NEAR(landed.z, target.z, 1e-4f);
}

// The growth times follow from T / 15 with a floor of 0.1: 1 s gives 0.067 and is raised to 0.1,
// 1.5 s gives exactly 0.1, 3 s gives 0.2 and 6 s gives 0.4.
INSTANTIATE_TEST_SUITE_P(WorkedNumbers, MortarFlightTest,
                         ::testing::Values(FlightCase{"short flight grows in the floor of 0.1 s", 1.0f, 0.1f},
                                           FlightCase{"at 1.5 s the fifteenth meets the floor", 1.5f, 0.1f},
                                           FlightCase{"3 s grows in 0.2 s", 3.0f, 0.2f},
                                           FlightCase{"6 s grows in 0.4 s", 6.0f, 0.4f}),
                         test::NameFromWhat{});

TEST(MortarShellReuseTest, AShellFromThePoolStartsSmallUnturnedAndFromWhereItIsFired) {
  test::MortarWorld world;
  world.Mortar().Launch(kShell, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 1.0f);
  world.Frames(1);
  ASSERT_EQ(world.shellsMade.size(), 1u);
  MortarProjectileController& shell = *world.shellsMade.front();
  // Half of the 1 s flight, so the child is caught while turned. Without this the later check for
  // an unturned shell would prove nothing.
  world.Play(0.5f);
  Transform& spin = *shell._rotateTransform.Get();
  EXPECT_GT(std::abs(glm::angle(spin.localRotation())), 0.1f);  // mid-spin
  world.Play(0.6f);
  EXPECT_FALSE(shell.gameObject().activeSelf());  // landed and pooled

  // No frame runs between this launch and the checks below, so scale, position and rotation must
  // be reset inside Launch and not by the first update.
  world.Mortar().Launch(kShell, {-5.0f, 2.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 2.0f, 0.0f, 1.0f);
  EXPECT_TRUE(shell.gameObject().activeSelf());
  EXPECT_EQ(shell.transform().localScale(), glm::vec3(MortarProjectileController::START_SCALE));
  EXPECT_EQ(shell.transform().position(), glm::vec3(-5.0f, 2.0f, 1.0f));
  // A w of 1 or -1 is the same unturned rotation, hence the absolute value.
  EXPECT_FLOAT_EQ(std::abs(spin.localRotation().w), 1.0f);
  EXPECT_TRUE(shell.IsFlying());
  world.Frames(1);
  EXPECT_EQ(world.shellsMade.size(), 1u);  // served from the pool, nothing new made
}

TEST(MortarShellReuseTest, ShellsInFlightTogetherLandApartAndGoBackUnderTheirOwnAddress) {
  test::MortarWorld world;
  world.RegisterShell("Mortar/HeavyShell", test::kMarker);
  world.Mortar().Launch(kShell, {0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 1.0f);
  world.Mortar().Launch("Mortar/HeavyShell", {0.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, 2.0f, 0.0f, 1.0f);
  world.Frames(1);
  ASSERT_EQ(world.shellsMade.size(), 2u);
  MortarProjectileController* light = world.shellsMade[0];
  MortarProjectileController* heavy = world.shellsMade[1];
  // The order in which the two prefabs were made is not relied on; the shells are told apart by
  // the address in their shot.
  if (light->Shot().prefabAddress != kShell) std::swap(light, heavy);
  // Lands between the two delays, after 1 s and before 2 s. The next wait goes past 2 s.
  world.Play(1.05f);
  EXPECT_FALSE(light->IsFlying());
  EXPECT_TRUE(heavy->IsFlying());
  world.Play(1.0f);
  EXPECT_FALSE(heavy->IsFlying());

  // Each address serves back its own shell.
  world.Mortar().Launch("Mortar/HeavyShell", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 1.0f);
  // Launching the heavy address wakes the heavy shell and leaves the light one asleep, although
  // both are free at this point.
  EXPECT_TRUE(heavy->gameObject().activeSelf());
  EXPECT_FALSE(light->gameObject().activeSelf());
  world.Mortar().Launch(kShell, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 1.0f);
  EXPECT_TRUE(light->gameObject().activeSelf());
  world.Frames(1);
  EXPECT_EQ(world.shellsMade.size(), 2u);
}

}  // namespace
}  // namespace burrow
