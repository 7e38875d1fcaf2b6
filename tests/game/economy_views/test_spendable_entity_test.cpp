#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy_views/test_spendable_entity.hpp"
#include "rustwater_level.hpp"

namespace burrow {
namespace {

// The default level with a spend zone in it, started by one frame. Quitting with the zone alive
// (the level's destructor) checks that the zone lets go of the level's models while they exist:
// the sanitizer build sees it when it does not.
class SpendZoneTest : public ::testing::Test {
 protected:
  SpendZoneTest() {
    zone = &level.GetScene().CreateGameObject("SpendZone").AddComponent<TestSpendableEntity>();
    zone->RequirementFilledSignal().Observe(Callback<void()>::Bind(this, [this] { ++filled; }));
    level.Tick();
  }

  ResourcesSystem& Resources() { return level.Get<ResourcesSystem>(); }
  int32_t VaultScrap() { return Resources().GetVaultResources("Scrap"); }
  std::string PriceShown() {
    PriceEntryViewModel& entry = *zone->GetPriceViewModel()->Prices().Value().at(0);
    return entry.Amount().Value() + (entry.IsFilled().Value() ? " filled" : "");
  }

  test::RustwaterLevel level;
  TestSpendableEntity* zone = nullptr;
  int filled = 0;
};
TEST_F(SpendZoneTest, FortyTicksPayTheThousandScrapFromTheVault) {
  ASSERT_TRUE(zone->Started());
  Resources().AddVaultResources(InventoryEntry("Scrap", 5000));
  EXPECT_EQ(PriceShown(), "1000");
  LogCapture log;
  for (int tick = 0; tick < 39; ++tick) zone->Spend();
  EXPECT_EQ(VaultScrap(), 4025);
  EXPECT_EQ(PriceShown(), "25");
  EXPECT_EQ(filled, 0);

  zone->Spend();
  EXPECT_EQ(VaultScrap(), 4000);
  EXPECT_EQ(PriceShown(), "0 filled");
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"Purchased!"});

  zone->Spend();  // paid: nothing more is taken
  zone->OnSpendStop();
  EXPECT_EQ(VaultScrap(), 4000);
  EXPECT_EQ(filled, 1);
}

TEST_F(SpendZoneTest, LeavingTheZoneReportsWhatWasPaidAndTheRestWaits) {
  Resources().AddVaultResources(InventoryEntry("Scrap", 57));
  std::vector<std::string> reports;
  zone->PriceModel()->FractionFillFinishedSignal().Observe(
      Callback<void(const std::vector<InventoryEntry>&)>::Bind(
          this, [&reports](const std::vector<InventoryEntry>& totals) {
            for (const InventoryEntry& total : totals) reports.push_back(total.ToString());
          }));
  for (int tick = 0; tick < 2; ++tick) zone->Spend();
  zone->OnSpendStop();
  EXPECT_EQ(reports, std::vector<std::string>{"[InventoryEntry type=Scrap, amount=50]"});
  EXPECT_EQ(PriceShown(), "950");

  zone->Spend();  // 7 left in the vault: the tick pays 7, the next one nothing
  zone->Spend();
  zone->OnSpendStop();
  zone->OnSpendStop();
  EXPECT_EQ(VaultScrap(), 0);
  EXPECT_EQ(PriceShown(), "943");
  EXPECT_EQ(reports.back(), "[InventoryEntry type=Scrap, amount=7]");
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SpendZoneTest, AZoneDestroyedMidLevelLetsGoOfThePrice) {
  Resources().AddVaultResources(InventoryEntry("Scrap", 100));
  IPriceFillModel& model = *zone->PriceModel();
  level.GetScene().Destroy(zone->gameObject());
  level.Tick();
  // Nobody pays for fractions any more: the vault keeps its Scrap.
  static_cast<PriceFillModel&>(model).FillPriceFromInventory(Resources().VaultResources());
  EXPECT_EQ(VaultScrap(), 100);
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 975);
}

}  // namespace
}  // namespace burrow
