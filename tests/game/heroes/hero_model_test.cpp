/*
 * Checks how a hero model turns stat formulas into the numbers the game reads, and how health,
 * speed and movement locks behave around them. A config row names a stat for each column, the
 * stats are formulas over attributes, and a real attribute cache computes them. Publishing an
 * attribute updates the cache, and a model bound to that cache then takes over the new values.
 * Tests therefore publish, bind and read, and what is published before binding is already in the
 * first numbers. Observers record the order in which changes of health and its maximum are heard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/economy/attribute_cache_model.hpp"
#include "game/heroes/hero_model.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// Every stat column names its own stat, each reading its own attribute, so each number shows which
// column it came from.
HeroConfigEntry FullRow() {
  HeroConfigEntry row("Rider");
  for (const char* column :
       {"MaxHealthStat", "MoveSpeedStat", "CargoCapacityStat", "AttackDamageStat", "AttackRangeStat",
        "AttackSpeedStat", "SpecialDamageStat", "SpecialRangeStat", "SpecialSpeedStat", "MagnetRadiusStat",
        "MagnetSpeedStat", "DeathLootTimeoutStat"}) {
    // The column's name serves as the stat's id too, which is why Stats() below uses the column
    // names as ids. A column the row does not accept fails the test here instead of reading zero
    // later.
    EXPECT_TRUE(row.SetStat(column, column));
  }
  return row;
}

// An attribute nobody has published counts as 0, so "5 + Speed" starts at 5 and "100 + Health" at
// 100. Broken divides by such an attribute on purpose, to give infinity.
ConfigTable<StatConfigEntry> Stats() {
  return ConfigTable(std::vector<StatConfigEntry>{
      {"MaxHealthStat", "100 + Health"},
      {"MoveSpeedStat", "5 + Speed"},
      {"CargoCapacityStat", "40 + Cargo"},
      {"AttackDamageStat", "12"},
      {"AttackRangeStat", "2.5"},
      {"AttackSpeedStat", "1.25"},
      {"SpecialDamageStat", "40"},
      {"SpecialRangeStat", "4"},
      {"SpecialSpeedStat", "6 + Deep"},
      {"MagnetRadiusStat", "3"},
      {"MagnetSpeedStat", "10"},
      {"DeathLootTimeoutStat", "60"},
      {"Broken", "1 / Zero"},
  });
}

// A hero model bound to a real attribute cache whose attributes the test publishes.
class HeroModelTest : public ::testing::Test {
 protected:
  // Derived fixtures can pass another row. The model is not yet bound here, so a test chooses
  // which attributes exist before the first computation.
  explicit HeroModelTest(HeroConfigEntry row = FullRow()) : model(std::move(row)) {}

  // The cache is refreshed before the model gets it, so the first numbers rest on the attributes
  // set so far.
  void Bind() {
    cache.UpdateCache(&attributes);
    model.SetAttributes(cache);
  }
  // Sets the attribute to the value rather than adding to it, then recomputes. A bound model
  // follows within this call, so tests can read it on the next line.
  void Publish(const std::string& name, float value) {
    attributes[name] = value;
    cache.UpdateCache(&attributes);
  }

  // The order of these members matters: the cache is built from the stats, so they come first. The
  // model comes last and is therefore destroyed first, while the cache it follows still exists.
  ConfigTable<StatConfigEntry> stats = Stats();
  AttributeCacheModel cache{stats};
  AttributeMap attributes;
  HeroModel model;
};

TEST_F(HeroModelTest, EveryColumnFeedsItsOwnNumberAndHealthStartsFull) {
  Publish("Cargo", 0.9f);  // 40.9 cargo truncates to 40
  Bind();
  EXPECT_FLOAT_EQ(model.MaxHealth().Value(), 100.0f);
  EXPECT_FLOAT_EQ(model.Health().Value(), 100.0f);
  EXPECT_FLOAT_EQ(model.MoveSpeed().Value(), 5.0f);
  EXPECT_EQ(model.CargoCapacity().Value(), 40);
  EXPECT_FLOAT_EQ(model.AttackDamage(), 12.0f);
  EXPECT_FLOAT_EQ(model.AttackRange().Value(), 2.5f);
  EXPECT_FLOAT_EQ(model.AttackSpeed().Value(), 1.25f);
  EXPECT_FLOAT_EQ(model.SpecialDamage(), 40.0f);
  EXPECT_FLOAT_EQ(model.SpecialRange(), 4.0f);
  EXPECT_FLOAT_EQ(model.MagnetRadius().Value(), 3.0f);
  EXPECT_FLOAT_EQ(model.MagnetSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(model.DeathLootTimeOut(), 60.0f);
  model.SetInSpecial(true);
  EXPECT_FLOAT_EQ(model.MoveSpeed().Value(), 6.0f);
}

TEST_F(HeroModelTest, CargoCapacityTruncatesTowardZero) {
  Bind();
  // 40 - 42.7 is -2.7, which truncates to -2; rounding down would give -3.
  Publish("Cargo", -42.7f);
  EXPECT_EQ(model.CargoCapacity().Value(), -2);
  Publish("Cargo", 3e12f);  // far past the integer range: saturates instead of wrapping
  // This is 2^31 - 128, the largest float below 2^31. Floats of that size are 128 apart, so the
  // integer maximum itself has no float.
  EXPECT_EQ(model.CargoCapacity().Value(), 2147483520);
}

class EmptyRowTest : public HeroModelTest {
 protected:
  // A row with an id and no stat set, so every column is empty.
  EmptyRowTest() : HeroModelTest(HeroConfigEntry("Worm")) {}
};

TEST_F(EmptyRowTest, EmptyStatColumnsGiveZero) {
  Bind();
  EXPECT_EQ(model.MaxHealth().Value(), 0.0f);
  EXPECT_EQ(model.Health().Value(), 0.0f);
  EXPECT_EQ(model.MoveSpeed().Value(), 0.0f);
  EXPECT_EQ(model.CargoCapacity().Value(), 0);
  EXPECT_EQ(model.AttackDamage(), 0.0f);
  EXPECT_EQ(model.MagnetRadius().Value(), 0.0f);
  EXPECT_EQ(model.DeathLootTimeOut(), 0.0f);
  model.SetInSpecial(true);
  EXPECT_EQ(model.MoveSpeed().Value(), 0.0f);
}

// Uses a model of its own whose row has only the broken stat, so the message can name the row, the
// stat and the column. The infinite value must not reach health either, since health is filled
// from the maximum.
TEST_F(HeroModelTest, AStatThatIsNotFiniteIsLoggedAndReadsZero) {
  HeroConfigEntry row("Rider");
  row.SetStat("MaxHealthStat", "Broken");
  HeroModel broken(row);
  LogCapture log;
  broken.SetAttributes(cache);
  EXPECT_EQ(broken.MaxHealth().Value(), 0.0f);
  EXPECT_EQ(broken.Health().Value(), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "HeroModel Rider: stat Broken of column MaxHealthStat is inf"));
}

// What observers of the two health values hear, in order.
class HealthHistoryTest : public HeroModelTest {
 protected:
  void SetUp() override {
    // Binding comes before observing, so the first fill of health to 100 is not in the list.
    // Observing does not report the current value, so the list starts empty.
    Bind();
    model.Health().Observe(Callback<void(const float&)>::Bind(
        this, [this](const float& value) { heard.push_back("health " + std::to_string(int(value))); }));
    model.MaxHealth().Observe(Callback<void(const float&)>::Bind(
        this, [this](const float& value) { heard.push_back("max " + std::to_string(int(value))); }));
  }
  std::vector<std::string> heard;
};

// Health goes from 100 to 30, then the maximum becomes 100 + 20. An observer of the maximum that
// reads health thus finds 120 already there, never the old 30.
TEST_F(HealthHistoryTest, ARaisedMaximumRefillsHealthBeforeTheMaximumIsHeard) {
  model.SetHealth(30.0f);
  Publish("Health", 20.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"health 30", "health 120", "max 120"}));
  EXPECT_FLOAT_EQ(model.Health().Value(), 120.0f);
}

TEST_F(HealthHistoryTest, ALoweredMaximumAlsoSetsHealthToIt) {
  model.SetHealth(30.0f);
  // The maximum becomes 100 - 40 = 60. Health was 30 and rises to 60: any real change of the
  // maximum sets health to it, whichever way the maximum moved.
  Publish("Health", -40.0f);
  EXPECT_FLOAT_EQ(model.Health().Value(), 60.0f);
}

TEST_F(HealthHistoryTest, AnAttributeChangeThatKeepsTheMaximumLeavesHealthAlone) {
  model.SetHealth(30.0f);
  heard.clear();
  Publish("Speed", 1.0f);
  // 100.00001 lands one float step above 100, so an exact comparison would take it for a new
  // maximum and refill health. The speed change before it still gets through, from 5 to 6.
  Publish("Health", 1e-5f);  // within the relative tolerance of 100
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(model.Health().Value(), 30.0f);
  EXPECT_FLOAT_EQ(model.MoveSpeed().Value(), 6.0f);
}

struct ClampCase {
  const char* what;
  float value;
  float expected;
};

class SetHealthTest : public HeroModelTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SetHealthTest, HealthStaysWithinZeroAndTheMaximum) {
  Bind();
  // SetHealth returns the value it put in force, not the one asked for, so a caller can use the
  // clamped result directly.
  EXPECT_FLOAT_EQ(model.SetHealth(GetParam().value), GetParam().expected);
  EXPECT_FLOAT_EQ(model.Health().Value(), GetParam().expected);
}

// Not a number needs its own case because every ordering comparison with it is false, so a plain
// clamp would let it through.
INSTANTIATE_TEST_SUITE_P(
    Values, SetHealthTest,
    ::testing::Values(ClampCase{"inside", 40.0f, 40.0f}, ClampCase{"exactly the maximum", 100.0f, 100.0f},
                      ClampCase{"above the maximum", 150.0f, 100.0f}, ClampCase{"zero", 0.0f, 0.0f},
                      ClampCase{"below zero", -25.0f, 0.0f},
                      ClampCase{"minus infinity", -std::numeric_limits<float>::infinity(), 0.0f},
                      ClampCase{"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    test::NameFromWhat{});

TEST_F(HeroModelTest, ResetRestoresTheMaximumAndNothingElse) {
  Bind();
  model.SetHealth(10.0f);
  model.SetActiveMovementLock(true);
  model.ResetHealthAndInventory();
  EXPECT_FLOAT_EQ(model.Health().Value(), 100.0f);
  EXPECT_TRUE(model.IsMovementLocked().Value());
}

// Special mode keeps the special speed of the computation before the latest: the normal speed is
// put in force before the special speed is refreshed, until the next computation or SetInSpecial.
TEST_F(HeroModelTest, SpecialModeSwitchesTheSpeedInForce) {
  Bind();
  model.SetInSpecial(true);
  EXPECT_FLOAT_EQ(model.MoveSpeed().Value(), 6.0f);
  // The special speed is now 6 + 2 = 8, but 6 stays in force. The next computation, set off by
  // Speed, brings in the 8, and leaving special mode gives the normal 5 + 1 = 6.
  Publish("Deep", 2.0f);
  EXPECT_FLOAT_EQ(model.MoveSpeed().Value(), 6.0f);
  Publish("Speed", 1.0f);
  EXPECT_FLOAT_EQ(model.MoveSpeed().Value(), 8.0f);
  model.SetInSpecial(false);
  EXPECT_FLOAT_EQ(model.MoveSpeed().Value(), 6.0f);
}

struct LockCase {
  const char* what;
  bool hard;
  bool active;
  bool special;
};

class MovementLockTest : public HeroModelTest, public ::testing::WithParamInterface<LockCase> {};

// The three locks are separate flags and the observable is true while one or more of them is set.
// They are taken one after another, so with two or three locks the later ones must not notify
// again.
TEST_P(MovementLockTest, MovementIsLockedWhileAnyLockHolds) {
  const LockCase& locks = GetParam();
  int notified = 0;
  model.IsMovementLocked().Observe(
      Callback<void(const bool&)>::Bind(&notified, [&notified](const bool&) { ++notified; }));
  model.SetHardMovementLock(locks.hard);
  model.SetActiveMovementLock(locks.active);
  model.SetSpecialMovementLock(locks.special);
  const bool expected = locks.hard || locks.active || locks.special;
  EXPECT_EQ(model.IsMovementLocked().Value(), expected);
  EXPECT_EQ(notified, expected ? 1 : 0);  // only the first lock taken is a change

  // Releasing each lock in turn: movement is free only once the last one goes.
  model.SetHardMovementLock(false);
  EXPECT_EQ(model.IsMovementLocked().Value(), locks.active || locks.special);
  model.SetActiveMovementLock(false);
  EXPECT_EQ(model.IsMovementLocked().Value(), locks.special);
  model.SetSpecialMovementLock(false);
  EXPECT_FALSE(model.IsMovementLocked().Value());
}

// All eight combinations of the three flags, so each lock is seen alone and together with each
// other one.
INSTANTIATE_TEST_SUITE_P(Combinations, MovementLockTest,
                         ::testing::Values(LockCase{"none", false, false, false},
                                           LockCase{"hard", true, false, false},
                                           LockCase{"active", false, true, false},
                                           LockCase{"special", false, false, true},
                                           LockCase{"hard and active", true, true, false},
                                           LockCase{"hard and special", true, false, true},
                                           LockCase{"active and special", false, true, true},
                                           LockCase{"all three", true, true, true}),
                         test::NameFromWhat{});

TEST_F(HeroModelTest, DestroyingTheModelStopsItFollowingTheCache) {
  Bind();
  model.Destroy();
  // Followed, this would raise the maximum to 150; it stays at the 100 computed before Destroy().
  Publish("Health", 50.0f);
  EXPECT_FLOAT_EQ(model.MaxHealth().Value(), 100.0f);
}

}  // namespace
}  // namespace burrow
