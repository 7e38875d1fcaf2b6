/*
 * Tests a single farm model and its view model without a level. FarmRig supplies the config row,
 * the stats and the activity switch, then ticks the model in frames of 1/60 s. The stock grows as
 * a fraction, while capacity, collected amounts and shown text are whole units. Stats and saved
 * stocks that are negative, not finite or too large are brought into range with a warning, and the
 * parameterised tables below list those cases.
 */
#include "game/farms/farm_model.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "game/farms/fake_attributes.hpp"
#include "game/farms/farm_view_model.hpp"
#include "game/gates/fake_requirement.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// farm_goo as the table ships it, on stats the test sets.
class FarmRig {
 public:
  // The defaults give a working farm with an empty stock: 0.2 units per second, room for 50,
  // nothing saved.
  explicit FarmRig(float rate = 0.2f, float capacity = 50.0f, bool active = true,
                   std::optional<FarmSaveData> saved = std::nullopt)
      : _row("farm_goo", "farm_permit", "Goo", "FarmGooRate", "FarmGooCapacity"), _activity(active) {
    // Both stats are set before the model is built; otherwise its first reading would find their
    // base values instead of the test's.
    _attributes.Set("FarmGooRate", rate);
    _attributes.Set("FarmGooCapacity", capacity);
    _model.emplace("farm_goo", _row, _activity, _attributes, saved);
  }

  FarmModel& Model() { return *_model; }
  FakeAttributes& Attributes() { return _attributes; }
  FakeRequirement& Activity() { return _activity; }

  // Frames of 1/60 s for `seconds` of game time.
  void Run(double seconds) {
    // Rounded to whole frames, so 10 s is exactly 600 ticks.
    const auto frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) _model->Tick(0.0f, kFrame);
  }

 private:
  FarmBuildingConfigEntry _row;
  FakeRequirement _activity;
  FakeAttributes _attributes;
  // Optional, so that it can be built after the stats are set. Declared last, so it is destroyed
  // before the row, the activity and the attributes it was given.
  std::optional<FarmModel> _model;
};

// One farm and the stock expected after the given seconds; what also names the test case.
struct GrowthCase {
  const char* what;
  float rate;
  float capacity;
  double seconds;
  float stock;
};

class FarmGrowthTest : public testing::TestWithParam<GrowthCase> {};

TEST_P(FarmGrowthTest, GrowsByTheRateUpToTheCapacity) {
  const GrowthCase& c = GetParam();
  FarmRig rig(c.rate, c.capacity);
  rig.Run(c.seconds);
  // The tolerance covers rounding that builds up over many small additions: 100 s is 6000 ticks.
  EXPECT_NEAR(rig.Model().Stock(), c.stock, 1e-3f);
  EXPECT_FLOAT_EQ(rig.Model().CurrentResources().Value(), rig.Model().Stock());
}

// 0.2 times 250 s reaches 50 just at the end, and 400 s would give 80 but stays at 50. A capacity
// of 49.9 is cut to 49 whole units, so 100 s at 1 per second stops there.
INSTANTIATE_TEST_SUITE_P(Rates, FarmGrowthTest,
                         testing::Values(GrowthCase{"0.2 per s for 100 s", 0.2f, 50.0f, 100.0, 20.0f},
                                         GrowthCase{"0.2 per s for 250 s is full", 0.2f, 50.0f, 250.0, 50.0f},
                                         GrowthCase{"0.2 per s for 400 s stays full", 0.2f, 50.0f, 400.0,
                                                    50.0f},
                                         GrowthCase{"rate 0 never produces", 0.0f, 50.0f, 100.0, 0.0f},
                                         GrowthCase{"capacity 49.9 holds 49", 1.0f, 49.9f, 100.0, 49.0f}),
                         NameFromWhat{});

// From 12.7 units the entry takes 12, and the remaining 0.7 is dropped: stock, published value and
// save data all go to 0.
TEST(FarmModelTest, CollectingTakesTheWholeUnitsAndLosesTheFraction) {
  FarmRig rig(0.2f, 50.0f, true, FarmSaveData{12.7f});
  int collected = 0;
  // Bind needs a member function, so this small type forwards each signal to the counter outside
  // it.
  struct Counter {
    int* count;
    void On(const IFarmModel&) { ++*count; }
  } counter{&collected};
  rig.Model().CollectedSignal().Observe(Callback<void(const IFarmModel&)>::Bind<&Counter::On>(&counter));

  const InventoryEntry entry = rig.Model().Collect();

  EXPECT_EQ(entry.ObjectType(), "Goo");
  EXPECT_EQ(entry.Amount(), 12);
  EXPECT_EQ(rig.Model().Stock(), 0.0f);
  EXPECT_EQ(rig.Model().CurrentResources().Value(), 0.0f);
  EXPECT_EQ(rig.Model().GetSaveData().currentResources, 0.0f);
  EXPECT_EQ(collected, 1);
}

// Time spent inactive is not made up for: after 100 idle seconds, 10 active ones give 2 units, not
// 22.
TEST(FarmModelTest, AnInactiveFarmWaitsForItsItem) {
  FarmRig rig(0.2f, 50.0f, false);
  rig.Run(100.0);
  EXPECT_EQ(rig.Model().Stock(), 0.0f);
  rig.Activity().Set(true);
  rig.Run(10.0);
  EXPECT_NEAR(rig.Model().Stock(), 2.0f, 1e-3f);
}

TEST(FarmModelTest, ARaisedCapacityLetsAFullFarmGrowAtOnce) {
  FarmRig rig(1.0f, 50.0f);
  rig.Run(60.0);
  ASSERT_EQ(rig.Model().Stock(), 50.0f);
  // Setting the stat notifies the model, which takes the new capacity without being rebuilt; 10 s
  // at 1 per second then lifts 50 to 60.
  rig.Attributes().Set("FarmGooCapacity", 75.0f);
  EXPECT_EQ(rig.Model().MaxCapacity(), 75);
  rig.Run(10.0);
  EXPECT_NEAR(rig.Model().Stock(), 60.0f, 1e-3f);
}

// Each case spoils one stat and keeps the other good, showing that a bad value does not affect its
// neighbour.
struct BadStatCase {
  const char* what;
  float rate;
  float capacity;
  float expectedRate;
  int32_t expectedCapacity;
};

class FarmBadStatTest : public testing::TestWithParam<BadStatCase> {};

TEST_P(FarmBadStatTest, CountsAsZeroLoggedOnce) {
  LogCapture log;
  const BadStatCase& c = GetParam();
  FarmRig rig(c.rate, c.capacity);
  // Set notifies even when the value is the same, so the model meets the bad stat a second time.
  rig.Attributes().Set("FarmGooRate", c.rate);  // read again: still one line
  rig.Run(10.0);
  EXPECT_EQ(rig.Model().GenerationRate(), c.expectedRate);
  EXPECT_EQ(rig.Model().MaxCapacity(), c.expectedCapacity);
  // A NaN rate added even once would turn the stock into NaN for good.
  EXPECT_FALSE(std::isnan(rig.Model().Stock()));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "farm_goo"));
}

// NaN compares false with every number, so a plain range comparison can let it through; that is
// why it has cases of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// An infinite capacity counts as 0, not as unlimited room.
INSTANTIATE_TEST_SUITE_P(Stats, FarmBadStatTest,
                         testing::Values(BadStatCase{"negative rate", -1.0f, 50.0f, 0.0f, 50},
                                         BadStatCase{"rate not a number", kNaN, 50.0f, 0.0f, 50},
                                         BadStatCase{"negative capacity", 0.2f, -5.0f, 0.2f, 0},
                                         BadStatCase{"infinite capacity", 0.2f, kInf, 0.2f, 0}),
                         NameFromWhat{});

struct SavedStockCase {
  const char* what;
  float saved;
  float restored;
  bool logged;
};

// The model is built from each saved stock with room for 50, and it never ticks, so the result is
// the restoring alone.
class FarmSavedStockTest : public testing::TestWithParam<SavedStockCase> {};

TEST_P(FarmSavedStockTest, IsBroughtIntoRange) {
  LogCapture log;
  FarmRig rig(0.2f, 50.0f, true, FarmSaveData{GetParam().saved});
  EXPECT_EQ(rig.Model().Stock(), GetParam().restored);
  EXPECT_EQ(rig.Model().CurrentResources().Value(), GetParam().restored);
  EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().logged ? 1u : 0u);
}

// A finite stock above the capacity is cut to it, 80 to 50, but an infinite one is treated as
// unusable and becomes 0.
INSTANTIATE_TEST_SUITE_P(Records, FarmSavedStockTest,
                         testing::Values(SavedStockCase{"in range", 12.7f, 12.7f, false},
                                         SavedStockCase{"negative", -3.0f, 0.0f, true},
                                         SavedStockCase{"not a number", kNaN, 0.0f, true},
                                         SavedStockCase{"infinite", kInf, 0.0f, true},
                                         SavedStockCase{"above the capacity", 80.0f, 50.0f, true}),
                         NameFromWhat{});

TEST(FarmViewModelTest, ShowsWholeUnitsOverTheCapacity) {
  FarmRig rig;
  FarmViewModel view(rig.Model());
  EXPECT_EQ(view.AmountText().Value(), "0 / 50");
  rig.Run(100.0);
  EXPECT_EQ(view.AmountText().Value(), "20 / 50");
  // 20 of 50 units is 0.4 of the bar.
  EXPECT_NEAR(view.Progress().Progress().Value(), 0.4f, 1e-4f);
  // A change of capacity alone must refresh the text, with no tick in between.
  rig.Attributes().Set("FarmGooCapacity", 80.0f);
  EXPECT_EQ(view.AmountText().Value(), "20 / 80");
  rig.Model().Collect();
  EXPECT_EQ(view.AmountText().Value(), "0 / 80");
  EXPECT_EQ(view.Progress().Progress().Value(), 0.0f);
}

// The bar's fraction would be 0 divided by 0 here, which is NaN in floating point; it must read 0
// instead.
TEST(FarmViewModelTest, AFarmWithoutCapacityReadsEmptyNotNaN) {
  FarmRig rig(0.2f, 0.0f);
  FarmViewModel view(rig.Model());
  rig.Run(10.0);
  EXPECT_EQ(view.AmountText().Value(), "0 / 0");
  EXPECT_EQ(view.Progress().Progress().Value(), 0.0f);
}

}  // namespace
}  // namespace burrow::test
