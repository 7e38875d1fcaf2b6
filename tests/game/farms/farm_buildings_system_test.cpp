/*
 * Runs farms inside a whole level: production over game time, collecting into the vault, saving
 * and restoring, upgrades and the farm window. The expected numbers follow from farm_goo making
 * 0.2 units per second up to 50 units. A farm's model is obtained through GetModel, and
 * level.saved keeps its files across Stop and Start, so one test can end a level and begin it
 * again.
 */
#include "game/farms/farm_buildings_system.hpp"

#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "game/farms/farm_collect_command.hpp"
#include "game/farms/farm_window_view_model.hpp"
#include "game/gates/world_level.hpp"

namespace burrow::test {
namespace {

TEST(FarmBuildingsSystemTest, ProducesOnceThePermitIsHeldAndCollectsIntoTheVault) {
  WorldLevel level;
  level.Start();
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  level.Run(10.0);
  // At 0.2 per second these 10 seconds would have made 2 units if the farm were working.
  EXPECT_EQ(farm->Stock(), 0.0f) << "no permit yet";
  level.Items().PlayerCollectItem("farm_permit", 1);
  level.Run(100.0);
  EXPECT_NEAR(farm->Stock(), 20.0f, 1e-3f);

  FarmCollectCommand(level.Farms(), *farm).Execute();
  EXPECT_EQ(level.Resources().GetVaultResources("Goo"), 20);
  EXPECT_EQ(level.Resources().CargoSize().Value(), 0) << "farm stock skips the cargo";
  EXPECT_EQ(farm->Stock(), 0.0f);
  // The record is written by the collecting itself; the level has not been stopped.
  EXPECT_EQ(level.saved.File("farms_farm_goo"), R"({"currentResources":0.0})");
}

TEST(FarmBuildingsSystemTest, TheStockIsSavedWhenTheLevelEndsAndRestored) {
  WorldLevel level;
  level.Start();
  level.Items().PlayerCollectItem("farm_permit", 1);
  // Called before running so that the farm's model exists and has a stock to save.
  ASSERT_NE(level.Farms().GetModel("farm_goo"), nullptr);
  // 63.5 s at 0.2 per second gives 12.7 units, the fraction the restored model must still have.
  level.Run(63.5);
  EXPECT_FALSE(level.saved.File("farms_farm_goo").has_value()) << "production alone writes nothing";
  level.Stop();
  ASSERT_TRUE(level.saved.File("farms_farm_goo").has_value());

  level.Start();
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  EXPECT_NEAR(farm->Stock(), 12.7f, 1e-3f);
  EXPECT_NEAR(farm->CurrentResources().Value(), 12.7f, 1e-3f);
  // Only whole units reach the vault: 12 of the 12.7.
  level.Farms().CollectResources("farm_goo");
  EXPECT_EQ(level.Resources().GetVaultResources("Goo"), 12);
}

TEST(FarmBuildingsSystemTest, ASavedStockAboveTheCapacityIsClampedAndLogged) {
  WorldLevel level;
  // Written before the level starts, so the model finds 75.5 as its saved stock and cuts it to the
  // capacity of 50.
  level.saved.Write("farms_farm_goo", R"({"currentResources":75.5})");
  level.Start();
  // Capturing starts after the level does, so the warning caught comes from building the model in
  // GetModel.
  LogCapture log;
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->Stock(), 50.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "farm_goo"));
}

TEST(FarmBuildingsSystemTest, AFarmWithoutARowIsReportedByIdAndGetsNoModel) {
  WorldLevel level;
  level.Start();
  LogCapture log;
  EXPECT_EQ(level.Farms().GetModel("farm_moon"), nullptr);
  // Collecting from an unknown farm must leave the vault untouched rather than fail on the null
  // model.
  level.Farms().CollectResources("farm_moon");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "FarmBuildingSystem: Can't find farm config farm_moon"));
  EXPECT_EQ(level.Resources().GetVaultResources("Goo"), 0);
}

TEST(FarmBuildingsSystemTest, ACapacityUpgradeLetsAFullFarmGrowAgainAtOnce) {
  WorldLevel level;
  level.Start();
  level.Items().PlayerCollectItem("farm_permit", 1);
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  // 300 s would make 60 units, but the stock stops at 50 and the other 10 are lost, not kept for
  // later.
  level.Run(300.0);
  ASSERT_EQ(farm->Stock(), 50.0f);
  // The upgrade is paid for from the vault, so it is stocked first.
  level.Resources().AddVaultResources(InventoryEntry("Scrap", 100));
  level.Upgrades().ApplyUpgrade("farm_capacity");
  EXPECT_EQ(farm->MaxCapacity(), 75);
  level.Run(10.0);
  // Growth goes on from 50: 10 s at 0.2 adds 2.
  EXPECT_NEAR(farm->Stock(), 52.0f, 1e-3f);
}

TEST(FarmWindowViewModelTest, ShowsTheFarmItsIconItsUpgradesInOrderAndCollects) {
  WorldLevel level;
  Context& context = level.Start();
  level.Items().PlayerCollectItem("farm_permit", 1);
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  level.Run(63.5);
  // The filter leaves two of the level's three upgrades; the next test lists all three.
  FarmWindowViewModel window(context, *farm, "Goo Farm", std::string("WormFarm"));

  EXPECT_EQ(window.Title().Value(), "Goo Farm");
  EXPECT_EQ(window.IconAddress().Value(), "Icons/Resources/Goo");
  EXPECT_EQ(window.AmountText().Value(), "12 / 50");
  std::vector<std::string> upgrades;
  for (const UpgradeCellViewModel* cell : window.UpgradeViewModels().Value())
    upgrades.push_back(cell->Model().UpgradeId());
  EXPECT_EQ(upgrades, (std::vector<std::string>{"farm_rate", "farm_capacity"})) << "by sort order";

  ASSERT_NE(window.CollectCommand(), nullptr);
  window.CollectCommand()->Execute();
  EXPECT_EQ(level.Resources().GetVaultResources("Goo"), 12);
  EXPECT_EQ(window.AmountText().Value(), "0 / 50");
  // No view owns this view model, so the test destroys it itself while the level is still there.
  window.Destroy();
}

TEST(FarmWindowViewModelTest, NoFilterListsEveryUpgrade) {
  WorldLevel level;
  Context& context = level.Start();
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  // An empty optional means no filter at all.
  FarmWindowViewModel window(context, *farm, "Goo Farm", std::nullopt);
  EXPECT_EQ(window.UpgradeViewModels().Value().size(), 3u);
  window.Destroy();
}

}  // namespace
}  // namespace burrow::test
