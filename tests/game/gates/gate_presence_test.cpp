/*
 * Simulates visits to a gate without a scene. ShutTime turns enter and leave times into Enter,
 * Leave and Tick calls and returns the moment Tick first asks for the door to shut, or nothing if
 * that does not happen in the given span. The remaining tests call GatePresence directly for its
 * edge cases.
 */
#include "game/gates/gate_presence.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.hpp"

namespace burrow::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Visit {
  double enterAt;
  double leaveAt;
};

struct ShutCase {
  const char* what;
  std::vector<Visit> visits;
  double shutsAt;
};

// Plays frames of 1/60 s the way the gate's controller does: the door sinks on the first entry, the
// trigger reports entries and exits before the frame's update, and the door rises when the wait is up.
std::optional<double> ShutTime(const std::vector<Visit>& visits, float closeDelay, double until) {
  GatePresence presence(closeDelay);
  bool doorOpen = false;
  const int frames = static_cast<int>(until * 60.0) + 1;
  for (int frame = 0; frame <= frames; ++frame) {
    // Multiplying avoids adding up rounding errors. The latest leave played, at 14 s, is frame
    // 840, where the rounding of kFrame amounts to about 7e-7 s, still inside the 1e-6 match
    // below.
    const double now = frame * static_cast<double>(kFrame);
    for (const Visit& visit : visits) {
      if (std::abs(visit.enterAt - now) < 1e-6) {
        presence.Enter();
        doorOpen = true;
      }
      if (std::abs(visit.leaveAt - now) < 1e-6) presence.Leave();
    }
    // Frame 0 only places the first entries; no time has passed yet, so it is not ticked.
    if (frame > 0 && presence.Tick(doorOpen, kFrame)) return now;
  }
  return std::nullopt;
}

class GateShutTest : public testing::TestWithParam<ShutCase> {};

TEST_P(GateShutTest, TheDoorRisesTheCloseDelayAfterTheLastExit) {
  const std::optional<double> shut = ShutTime(GetParam().visits, 5.0f, 30.0);
  ASSERT_TRUE(shut.has_value());
  // 1.5 frames is 0.025 s, room for the shutting tick to land one frame early or late.
  EXPECT_NEAR(*shut, GetParam().shutsAt, 1.5 * kFrame);
}

// The return at 13 s cancels the 3 s already waited: a full 5 s runs from 14 to 19, not the
// remaining 2 s to 16. With two bodies the exit at 10 s starts no wait, as one is still inside.
INSTANTIATE_TEST_SUITE_P(
    Visits, GateShutTest,
    testing::Values(ShutCase{"left at 10 s", {{0.0, 10.0}}, 15.0},
                    ShutCase{"left at 10 s, back at 13 s, left at 14 s", {{0.0, 10.0}, {13.0, 14.0}}, 19.0},
                    ShutCase{"two bodies, the last leaves at 12 s", {{0.0, 10.0}, {1.0, 12.0}}, 17.0}),
    NameFromWhat{});

TEST(GatePresenceTest, StaysOpenWhileThePlayerIsInside) {
  // The exit at 100 s lies beyond the 60 s played, so it never happens.
  EXPECT_FALSE(ShutTime({{0.0, 100.0}}, 5.0f, 60.0).has_value());
}

TEST(GatePresenceTest, ALeaveWithoutAnEnterKeepsTheCountAtZero) {
  GatePresence presence;
  // If this took the count to -1, the Enter would only bring it back to 0 and the player inside
  // would go unnoticed.
  presence.Leave();
  presence.Enter();
  EXPECT_EQ(presence.Count(), 1);
  EXPECT_FALSE(presence.Tick(true, 10.0f));
}

TEST(GatePresenceTest, AShutDoorWaitsForNothing) {
  GatePresence presence;
  EXPECT_FALSE(presence.Tick(false, 10.0f));
  EXPECT_EQ(presence.CloseTimer(), 0.0);
}

TEST(GatePresenceTest, ABadDelayCountsAsNoDelay) {
  for (const float delay :
       {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    GatePresence presence(delay);
    EXPECT_EQ(presence.CloseDelay(), 0.0f) << delay;
    // With a delay of 0 and nobody inside, the very first tick shuts the door.
    EXPECT_TRUE(presence.Tick(true, kFrame)) << delay;
  }
}

}  // namespace
}  // namespace burrow::test
