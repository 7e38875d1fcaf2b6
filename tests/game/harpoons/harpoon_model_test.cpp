// The launcher's numbers: made safe from whatever the stats give, and announced once per change.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/log/log_capture.hpp"
#include "harpoon_world.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

// Sets stat attributes on the provider and checks what the harpoon model makes of them: counts cut
// and limited, unusable numbers read as zero, warnings given once, observers told of real changes
// only. A log capture is opened before the model is requested wherever a message from its first
// computation matters. The system tests at the end cover the hit tallies, which are written to the
// log when the level is released, and the answer for an unknown row.
struct CountCase {
  const char* what;
  float stat;
  int32_t hooks;
  bool warned;
};

class HarpoonCountTest : public ::testing::TestWithParam<CountCase> {};

// The fraction is cut towards zero before the limits 0 and 16 apply, and a warning comes only when
// a limit changes the result. So -0.5 becomes 0 silently, while -3 becomes 0 and 40 becomes 16
// with a warning.
TEST_P(HarpoonCountTest, TheHookCountIsTruncatedAndHeldToSixteen) {
  HarpoonWorld world;
  world.provider.Set("count", GetParam().stat);
  LogCapture log;
  auto model = world.Harpoons().GetModel("Harpoon");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->ConcurrentCount(), GetParam().hooks);
  world.provider.Set("damage", 9.0f);  // a second recompute says nothing more
  EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, HarpoonCountTest,
                         ::testing::Values(CountCase{"TwoPointNine", 2.9f, 2, false},
                                           CountCase{"MinusZeroPointFive", -0.5f, 0, false},
                                           CountCase{"MinusThree", -3.0f, 0, true},
                                           CountCase{"Sixteen", 16.0f, 16, false},
                                           CountCase{"Forty", 40.0f, 16, true}),
                         NameFromWhat());

TEST(HarpoonModelTest, NumbersThatWouldBreakTheHooksReadSafe) {
  HarpoonWorld world;
  // Infinite damage reads as 0 and is logged as an error naming both the stat and its column. The
  // negative frequency also reads as 0.
  world.provider.Set("damage", std::numeric_limits<float>::infinity());
  world.provider.Set("frequency", -2.0f);
  LogCapture log;
  auto model = world.Harpoons().GetModel("Harpoon");
  EXPECT_EQ(model->Damage(), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "stat Damage of column DamageStat is inf"));
  EXPECT_EQ(model->DamageFrequency(), 0.0f);
}

TEST(HarpoonModelTest, ANearestRangeBeyondTheFarthestIsSaidOnce) {
  HarpoonWorld world;
  // A nearest range of 8 against a farthest of 7 leaves no distance at which a new target fits.
  // The later damage change forces a recompute, which must not repeat the warning.
  world.provider.Set("min", 8.0f);
  LogCapture log;
  auto model = world.Harpoons().GetModel("Harpoon");
  world.provider.Set("damage", 7.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no new target is ever hooked"));
}

TEST(HarpoonModelTest, ObserversHearOncePerRecomputeThatChangedSomething) {
  HarpoonWorld world;
  auto model = world.Harpoons().GetModel("Harpoon");
  int heard = 0;
  model->Observe(
      Callback<void(const IHarpoonModel&)>::Bind(&heard, [&heard](const IHarpoonModel&) { ++heard; }));
  // The provider signals a change here too, but no stat reads this attribute. The model's numbers
  // stay equal and its observers are not called.
  world.provider.Set("unrelated", 1.0f);
  EXPECT_EQ(heard, 0);
  world.provider.Set("damage", 8.0f);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(model->Damage(), 8.0f);
  EXPECT_FALSE(model->IsUndergroundAttack());
  EXPECT_TRUE(world.Harpoons().GetModel("Tentacle")->IsUndergroundAttack());
}

TEST(HarpoonSystemTest, EveryCallMakesAModelWithATallyOfItsOwnLoggedAtClean) {
  HarpoonWorld world;
  auto first = world.Harpoons().GetModel("Harpoon");
  auto second = world.Harpoons().GetModel("Tentacle");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get());
  first->RecordHit(false);
  // The flag marks a killing hit, and a kill counts as a hit as well: these two calls give "2
  // hits, 1 kills".
  first->RecordHit(true);
  second->RecordHit(false);
  // Both models are destroyed before the level is released, so the tallies have to live in the
  // system and not depend on the models.
  first->Destroy();
  second->Destroy();
  LogCapture log;
  world.level->Release();
  std::vector<std::string> tallies;
  // Other systems may log at release as well, so only lines with this prefix are kept. They are
  // compared in the order the models were made.
  for (const std::string& message : log.Messages(LogLevel::Info)) {
    if (message.starts_with("HarpoonSystem:")) tallies.push_back(message);
  }
  EXPECT_EQ(tallies, (std::vector<std::string>{"HarpoonSystem: Harpoon: 2 hits, 1 kills",
                                               "HarpoonSystem: Tentacle: 1 hits, 0 kills"}));
}

TEST(HarpoonSystemTest, ARowTheTableLacksGivesNoModel) {
  HarpoonWorld world;
  LogCapture log;
  EXPECT_EQ(world.Harpoons().GetModel("Crossbow"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no row \"Crossbow\""));
  // A failed request must not leave an empty tally behind, which would be logged at release.
  EXPECT_TRUE(world.Harpoons().Tallies().empty());
}

}  // namespace
}  // namespace burrow::test
