// The attack hole's rules: when it opens, how its dive timer runs, and what the timer over the worm
// shows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/underground_attack/underground_attack_hole_model.hpp"
#include "game/underground_attack/underground_attack_view_model.hpp"
#include "hole_fakes.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Builds a model on fakes whose lock asks for the same player level as the config. The lock starts
// shut whatever that level is, until ReachLevel() is called. Set up `lock` and `stats` before
// Make() to test the starting state, or after it to test how the model follows changes.
struct Hole {
  Hole(int32_t playerLevel, int32_t upgradeLevel, float seconds) : lock(playerLevel) {
    config._requiredPlayerLevel = playerLevel;
    config._requiredUpgradeLevel = upgradeLevel;
    config._autoAttackTime = seconds;
  }
  UndergroundAttackHoleModel& Make() {
    model = std::make_unique<UndergroundAttackHoleModel>(config, stats, lock);
    return *model;
  }
  UndergroundAttackHoleConfig config;
  FakeLevelLock lock;
  FakeStats stats;
  // Declared last so that it is destroyed first, before the lock and stats it was built on.
  std::unique_ptr<UndergroundAttackHoleModel> model;
};

// `what` names the case in the test's output; the two required values go to the hole and the next
// two to the player.
struct UnlockCase {
  std::string what;
  int32_t requiredLevel;
  int32_t requiredUpgrade;
  int32_t playerLevel;
  float undergroundLevel;
  bool unlocked;
};

class HoleUnlockTest : public ::testing::TestWithParam<UnlockCase> {};

// Both halves are set before the model exists, so this checks the value it works out when made,
// not its reaction to a change.
TEST_P(HoleUnlockTest, OpensOnlyWithBothTheLevelAndTheUpgrade) {
  const UnlockCase& c = GetParam();
  Hole hole(c.requiredLevel, c.requiredUpgrade, 6.0f);
  hole.lock.ReachLevel(c.playerLevel);
  hole.stats.SetUndergroundLevel(c.undergroundLevel);
  EXPECT_EQ(hole.Make().IsUnlocked().Value(), c.unlocked);
}

// Meeting a requirement exactly is enough: level 6 with upgrade 3 opens a hole that asks for 6 and
// 3, while upgrade 2 leaves it shut. The first two cases fall short in one half each.
INSTANTIATE_TEST_SUITE_P(Holes, HoleUnlockTest,
                         ::testing::Values(UnlockCase{"hole A level 1 upgrade 1", 2, 1, 1, 1.0f, false},
                                           UnlockCase{"hole A level 2 upgrade 0", 2, 1, 2, 0.0f, false},
                                           UnlockCase{"hole A level 2 upgrade 1", 2, 1, 2, 1.0f, true},
                                           UnlockCase{"hole C level 6 upgrade 2", 6, 3, 6, 2.0f, false},
                                           UnlockCase{"hole C level 6 upgrade 3", 6, 3, 6, 3.0f, true},
                                           UnlockCase{"hole C above both", 6, 3, 9, 4.0f, true}),
                         NameFromWhat{});

// Here the model is made first, so each later step has to reach it as a notification from the lock
// or from the stats.
TEST(HoleModelTest, StartsIdleAndFollowsLaterChangesOfEitherHalf) {
  Hole hole(2, 1, 6.0f);
  UndergroundAttackHoleModel& model = hole.Make();
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Idle);
  EXPECT_FALSE(model.IsUnlocked().Value());
  hole.lock.ReachLevel(2);
  EXPECT_FALSE(model.IsUnlocked().Value());
  hole.stats.SetUndergroundLevel(1.0f);
  EXPECT_TRUE(model.IsUnlocked().Value());
  // A reset of the upgrades shuts it again.
  hole.stats.SetUndergroundLevel(0.0f);
  EXPECT_FALSE(model.IsUnlocked().Value());
}

// The ring shows time left over full time: 6/6 = 1, then 3/6 = 0.5, then 0/6 = 0. The lock is
// never opened in the timer tests, so StartAttack() does not depend on the hole being unlocked.
TEST(HoleModelTest, ASixSecondTimerIsHalfGoneAtThreeAndTurnsIdleAtSix) {
  Hole hole(1, 0, 6.0f);
  UndergroundAttackHoleModel& model = hole.Make();
  UndergroundAttackViewModel timer(model);
  int notified = 0;
  model.Observe(Callback<void(const IUndergroundAttackHoleModel&)>::Bind(
      &notified, [&notified](const IUndergroundAttackHoleModel&) { ++notified; }));

  model.StartAttack();
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Underground);
  EXPECT_FLOAT_EQ(timer.Progress().Value(), 1.0f);
  model.Tick(3.0f);
  EXPECT_FLOAT_EQ(model.TimeLeft().Value(), 3.0f);
  EXPECT_FLOAT_EQ(timer.Progress().Value(), 0.5f);
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Underground);
  model.Tick(3.0f);
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Idle);
  EXPECT_FLOAT_EQ(timer.Progress().Value(), 0.0f);
  // Every change of the time left reaches the model's observers.
  EXPECT_GE(notified, 3);
}

// The first tick is longer than the whole timer and still does nothing, because the model is idle.
// Releasing with 4 seconds left puts the full 6 back, and the tick after that leaves them alone.
TEST(HoleModelTest, TheTimerRunsOnlyUnderTheWormAndStartsOverWhenReleased) {
  Hole hole(1, 0, 6.0f);
  UndergroundAttackHoleModel& model = hole.Make();
  model.Tick(10.0f);
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Idle);
  model.StartAttack();
  model.Tick(2.0f);
  model.FinishAttack();
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Idle);
  EXPECT_FLOAT_EQ(model.TimeLeft().Value(), 6.0f);
  model.Tick(1.0f);
  EXPECT_FLOAT_EQ(model.TimeLeft().Value(), 6.0f);
}

// With a full time of 0 the ring would be 0/0 at the start and -1/60 over 0 after the tick, so the
// view model has to answer 0 without dividing. The dive still begins and lasts until the first
// tick.
TEST(HoleModelTest, AZeroSecondTimerEndsOnTheFirstTickAndItsRingStaysEmpty) {
  Hole hole(1, 0, 0.0f);
  UndergroundAttackHoleModel& model = hole.Make();
  UndergroundAttackViewModel timer(model);
  model.StartAttack();
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Underground);
  EXPECT_FLOAT_EQ(timer.Progress().Value(), 0.0f);
  model.Tick(kFrame);
  EXPECT_EQ(model.State().Value(), UndergroundAttackState::Idle);
  EXPECT_TRUE(std::isfinite(timer.Progress().Value()));
  EXPECT_FLOAT_EQ(timer.Progress().Value(), 0.0f);
}

// 1 - 0.4 leaves 0.6, and 0.7 more brings the time to about -0.1. The model keeps that negative
// value and the view model cuts it to 0. Unlike FinishAttack(), running out does not put the full
// time back.
TEST(HoleModelTest, ATimerThatOvershootsZeroShowsAnEmptyRingNotANegativeOne) {
  Hole hole(1, 0, 1.0f);
  UndergroundAttackHoleModel& model = hole.Make();
  UndergroundAttackViewModel timer(model);
  model.StartAttack();
  model.Tick(0.4f);
  EXPECT_FLOAT_EQ(timer.Progress().Value(), 0.6f);
  model.Tick(0.7f);
  EXPECT_LT(model.TimeLeft().Value(), 0.0f);
  EXPECT_FLOAT_EQ(timer.Progress().Value(), 0.0f);
}

}  // namespace
}  // namespace burrow::test
