/*
 * Drives the HUD's view models directly, with neither engine nor widgets, and reads back what they
 * publish. Where a view model is built, the FakeHeroModel or HudLevel it observes is declared
 * before it, so the view model is destroyed first. A test changes the model and expects the
 * published values to have followed by the time the call returns, since nothing here ticks a
 * frame. Some tests also check pointer identity, retired counts and observer counts, which show
 * whether entries are reused and observations released.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/basic_inventory_model.hpp"
#include "game/hud/cargo_resources_view_model.hpp"
#include "game/hud/health_view_model.hpp"
#include "game/hud/level_hud_view_model.hpp"
#include "game/hud/resource_drawer_view_model.hpp"
#include "game/hud/vault_resources_view_model.hpp"
#include "game/mvvm/value_equality.hpp"
#include "hud_level.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// --- hearts ------------------------------------------------------------------------------------

struct HeartsCase {
  const char* what;
  float maxHealth;
  float health;
  std::vector<float> fills;
};

class HeartsTest : public ::testing::TestWithParam<HeartsCase> {};

// The number of hearts is the maximum divided by 50, rounded down, and health is spread over them
// as a share of the maximum, not as 50 points each. For 75 of 149 there are two hearts and 75 /
// 149 * 2 = 1.00671, so the first is full and the second holds 0.00671.
TEST_P(HeartsTest, OneHeartPerFiftyPointsFilledInOrder) {
  test::FakeHeroModel hero;
  hero.maxHealth.Setup(GetParam().maxHealth);
  hero.health.Setup(GetParam().health);
  HealthViewModel health(hero);
  const auto& hearts = health.HeartsViewModels().Value();
  // Has to stop the test on a mismatch, because the loop below indexes fills by the heart's
  // position.
  ASSERT_EQ(hearts.size(), GetParam().fills.size());
  for (size_t i = 0; i < hearts.size(); ++i) {
    const float fill = hearts[i]->HealthProgress().Value();
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_NEAR(fill, GetParam().fills[i], 1e-4f) << "heart " << i;
  }
  EXPECT_FLOAT_EQ(health.Health().Value(), GetParam().health);
  // A plain == would fail for the not-a-number case, as NaN never equals itself.
  EXPECT_TRUE(ValueEquals(health.MaxHealth().Value(), GetParam().maxHealth)) << "published as given";
}

INSTANTIATE_TEST_SUITE_P(
    Health, HeartsTest,
    ::testing::Values(HeartsCase{"HalfOf149FillsOneHeartAndABitOfTheNext", 149.0f, 75.0f, {1.0f, 0.00671f}},
                      HeartsCase{"FullHealthFillsEveryHeart", 150.0f, 150.0f, {1.0f, 1.0f, 1.0f}},
                      HeartsCase{"NoHealthLeavesEveryHeartEmpty", 100.0f, 0.0f, {0.0f, 0.0f}},
                      HeartsCase{"LessThanOneHeartOfMaximumShowsNone", 49.0f, 49.0f, {}},
                      HeartsCase{"NegativeMaximumShowsNone", -100.0f, 0.0f, {}},
                      HeartsCase{"NotANumberMaximumShowsNone", NAN, 10.0f, {}}),
    test::NameFromWhat());

TEST(HealthViewModelTest, ANewHeartCountKeepsTheHeartsAlreadyShownAndRetiresDroppedOnes) {
  test::FakeHeroModel hero;
  hero.maxHealth.Setup(100.0f);
  HealthViewModel health(hero);
  // A copy, so the old pointers are still there to compare after the row has changed.
  const std::vector<HeartHpViewModel*> two = health.HeartsViewModels().Value();
  ASSERT_EQ(two.size(), 2u);

  int published = 0;
  // Kept in a variable because the same callback is needed again to remove the observation.
  auto counted = Callback<void(const std::vector<HeartHpViewModel*>&)>::Bind(
      &published, [&published](const auto&) { ++published; });
  health.HeartsViewModels().Observe(counted);
  // 180 / 50 rounds down to three, so one heart joins the two existing ones. The count of one
  // below also means that Observe itself must not report the current row.
  hero.maxHealth.Setup(180.0f);
  const std::vector<HeartHpViewModel*> three = health.HeartsViewModels().Value();
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0], two[0]);
  EXPECT_EQ(three[1], two[1]);
  EXPECT_EQ(published, 1);

  hero.maxHealth.Setup(199.0f);
  EXPECT_EQ(published, 1) << "still three hearts: the row is not published again";

  // Down to one heart: the first stays the same object, and the two dropped ones are counted as
  // retired.
  hero.maxHealth.Setup(60.0f);
  ASSERT_EQ(health.HeartsViewModels().Value().size(), 1u);
  EXPECT_EQ(health.HeartsViewModels().Value()[0], two[0]);
  EXPECT_EQ(health.RetiredCount(), 2u);
  // The callback writes to a local variable, so it is taken off while that variable still exists.
  health.HeartsViewModels().RemoveObservation(counted);
}

// --- level and experience ------------------------------------------------------------------------

class LevelHudTest : public ::testing::Test {
 protected:
  float Fraction() { return hud.ProgressBarViewModel().Value()->Progress().Value(); }

  // Must come before hud, whose initializer takes the progress model from it.
  test::HudLevel level;
  LevelHudViewModel hud{level.Progress().ProgressModel()};
};

// The bar measures progress within the current level, (1500 - 1000) / (2500 - 1000) = 1/3, while
// the text shows the total experience against the next threshold.
TEST_F(LevelHudTest, ShowsLevelAndExperienceTowardsTheNextLevelAtOnceAndOnEveryGain) {
  EXPECT_EQ(hud.LevelText().Value(), "1");
  EXPECT_EQ(hud.XpText().Value(), "0/1k XP");
  EXPECT_FLOAT_EQ(Fraction(), 0.0f);

  level.Progress().Receive(1500);
  EXPECT_EQ(hud.LevelText().Value(), "2");
  EXPECT_EQ(hud.XpText().Value(), "1.5k/2.5k XP");
  EXPECT_FLOAT_EQ(Fraction(), 1.0f / 3.0f) << "a third of the way from 1000 to 2500";
}

// 3000 lies beyond the last threshold of 2500, so there is no next level to measure against and
// the span has no length.
TEST_F(LevelHudTest, AtTheHighestLevelTheBarIsFullNotNaN) {
  level.Progress().Receive(3000);
  EXPECT_EQ(hud.LevelText().Value(), "3");
  EXPECT_FALSE(std::isnan(Fraction()));
  EXPECT_FLOAT_EQ(Fraction(), 1.0f);
}

// The arguments are the experience, the start of the level and the next threshold: (1250 - 1000) /
// (1500 - 1000) = 0.5. Experience below the start would give -100 / 500, which is held at 0, and a
// span of zero length reads 1 instead of dividing by zero.
TEST(LevelHudFractionTest, AnEmptySpanReadsFullAndOtherSpansStayWithinTheBar) {
  EXPECT_FLOAT_EQ(LevelHudViewModel::Fraction(0, 0, 0), 1.0f);
  EXPECT_FLOAT_EQ(LevelHudViewModel::Fraction(2500, 2500, 2500), 1.0f);
  EXPECT_FLOAT_EQ(LevelHudViewModel::Fraction(1250, 1000, 1500), 0.5f);
  EXPECT_FLOAT_EQ(LevelHudViewModel::Fraction(900, 1000, 1500), 0.0f);
}

// --- cargo ------------------------------------------------------------------------------------

class CargoTest : public ::testing::Test {
 protected:
  // Casting to a reference throws std::bad_cast if the player's inventory is ever another type, so
  // the test fails instead of counting wrongly.
  size_t CargoObservers() {
    return dynamic_cast<BasicInventoryModel&>(level.Resources().PlayerResources()).ObserverCount();
  }
  float Fraction() { return cargo.ProgressBarViewModel().Progress().Value(); }

  test::HudLevel level;
  CargoResourcesViewModel cargo{level.Resources(), level.hero, &level.worm};
};

struct CargoCase {
  const char* what;
  int32_t carried;
  int32_t capacity;
  bool shown;
  bool full;
  float fraction;
};

// Uses WithParamInterface because CargoTest already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class CargoStateTest : public CargoTest, public ::testing::WithParamInterface<CargoCase> {};

TEST_P(CargoStateTest, SizeAgainstCapacity) {
  // The view model already exists here, so this also checks that it follows a change of capacity.
  level.hero.cargoCapacity.Setup(GetParam().capacity);
  if (GetParam().carried > 0) level.Carry(GetParam().carried);
  EXPECT_EQ(cargo.ShowCargo().Value(), GetParam().shown);
  EXPECT_EQ(cargo.IsCargoFull().Value(), GetParam().full);
  EXPECT_FLOAT_EQ(Fraction(), GetParam().fraction);
  EXPECT_EQ(cargo.CargoCapacity().Value(), glm::ivec2(GetParam().carried, GetParam().capacity));
}

// Shown depends on carrying something, full on carried >= capacity. The fraction is not capped, so
// 12 of 10 reads 1.2, and a capacity of zero reads 1 whatever is carried.
INSTANTIATE_TEST_SUITE_P(Cargo, CargoStateTest,
                         ::testing::Values(CargoCase{"EmptyIsHidden", 0, 10, false, false, 0.0f},
                                           CargoCase{"PartlyFilled", 4, 10, true, false, 0.4f},
                                           CargoCase{"ExactlyFullIsFull", 10, 10, true, true, 1.0f},
                                           CargoCase{"BeyondCapacityIsFull", 12, 10, true, true, 1.2f},
                                           CargoCase{"NoCapacityReadsFull", 3, 0, true, true, 1.0f},
                                           CargoCase{"NoCapacityAndNothingCarried", 0, 0, false, true, 1.0f}),
                         test::NameFromWhat());

// The worm goes under before anything is carried, so the pickup alone must switch the fade on, and
// surfacing alone must switch it off.
TEST_F(CargoTest, FadesOnlyWhileTheWormIsUndergroundWithSomethingOnBoard) {
  level.worm.Setup(WormState::Underground);
  EXPECT_FALSE(cargo.IsSemiTransparentCargo().Value()) << "an empty cargo has nothing to fade";
  level.Carry(3);
  EXPECT_TRUE(cargo.IsSemiTransparentCargo().Value());
  level.worm.Setup(WormState::AboveGround);
  EXPECT_FALSE(cargo.IsSemiTransparentCargo().Value());
}

// Two pickups of the same resource share one entry, 3 + 2 = 5. Unloading takes the entry out of
// the list and counts it as retired.
TEST_F(CargoTest, EntriesComeAboardOnceAndLeaveTogetherWhenTheCargoEmpties) {
  level.Carry(3);
  level.Carry(2);
  ASSERT_EQ(cargo.Resources().Count(), 1u);
  ResourceViewModel* scrap = cargo.Resources().Get("Scrap");
  ASSERT_NE(scrap, nullptr);
  EXPECT_EQ(scrap->Amount().Value(), 5);
  EXPECT_EQ(scrap->IconUrl(), "Icons/Scrap");

  level.Unload();
  EXPECT_EQ(cargo.Resources().Count(), 0u);
  EXPECT_EQ(cargo.RetiredCount(), 1u);
}

TEST_F(CargoTest, UnloadingAHundredTimesLeavesTheCargoObserversWhereTheyWere) {
  level.Carry(1);
  // Measured with one Scrap aboard, the same state each round ends in, so an observer left behind
  // by any unload would show up as a higher count.
  const size_t observers = CargoObservers();
  for (int i = 0; i < 100; ++i) {
    level.Unload();
    level.Carry(1);
  }
  EXPECT_EQ(CargoObservers(), observers);
  cargo.Destroy();
  // Only a lower count is required, since others may observe the same inventory.
  EXPECT_LT(CargoObservers(), observers) << "the view model let go of the cargo";
}

// --- vault and drawer -------------------------------------------------------------------------

TEST(VaultResourcesViewModelTest, ScrapThenGooFollowingTheVault) {
  test::HudLevel level;
  // Goo goes in before the view model exists and Scrap after it, which covers both the first
  // reading and later changes.
  level.Resources().AddVaultResources(InventoryEntry("Goo", 7));
  VaultResourcesViewModel vault(level.Resources());
  EXPECT_EQ(vault.Resource(0).Id(), "Scrap");
  EXPECT_EQ(vault.Resource(0).IconUrl(), "Icons/Scrap");
  EXPECT_EQ(vault.Resource(1).Id(), "Goo");
  EXPECT_EQ(vault.Resource(1).Amount().Value(), 7);
  // The table gives Goo a sort order of 2, but the vault's entries do not carry it over: Scrap and
  // Goo stand at fixed positions 0 and 1.
  EXPECT_EQ(vault.Resource(1).SortOrder(), 0);
  level.Resources().AddVaultResources(InventoryEntry("Scrap", 10003));
  EXPECT_EQ(vault.Resource(0).Amount().Value(), 10003);
}

// The order follows the table's sortOrder: Bolt 0, Scrap 1, Goo 2. Ore also has 0 but is left out
// because its showInInventory is FALSE.
TEST(ResourceDrawerViewModelTest, ListsShownResourcesBySortOrderAndTheGripToggles) {
  test::HudLevel level;
  ResourceDrawerViewModel drawer(level.Resources());
  std::vector<std::string> ids;
  for (const ResourceViewModel* row : drawer.Resources().Value()) ids.push_back(row->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"Bolt", "Scrap", "Goo"}));
  EXPECT_FALSE(drawer.ShowDrawer().Value());
  drawer.OnDrawerClicked();
  EXPECT_TRUE(drawer.ShowDrawer().Value());
  drawer.OnDrawerClicked();
  EXPECT_FALSE(drawer.ShowDrawer().Value());
}

}  // namespace
}  // namespace burrow
