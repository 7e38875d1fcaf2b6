/*
 * Starts a whole level inside an Engine and checks that its economy systems work together on the
 * default tables, then that a broken table keeps the level from loading. Adding the
 * LevelController runs the start, so the outcome can be read as soon as StartLevel returns. The
 * systems are fetched by type from the level's context and affect one another: buying an upgrade
 * takes Scrap from the vault and raises a stat, and gained experience pays Goo into the same
 * vault.
 */
#include <gtest/gtest.h>

#include "engine/assets/text_assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/prices_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/level/level_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

class LevelEconomyTest : public ::testing::Test {
 protected:
  // The save root is static state shared by all tests, so it is pointed at this test's own
  // directory before a level starts and reset afterwards.
  LevelEconomyTest() { PersistentData::SetRoot(dir.Path()); }
  ~LevelEconomyTest() override {
    // Runs after both tests, so the broken table that one of them registers can't reach the other.
    TextAssets::Unregister("config/upgrades.csv");
    PersistentData::SetRoot({});
  }

  LevelController& StartLevel() {
    return engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  }

  // Declared before engine so that the directory outlives it: members are destroyed in reverse
  // order.
  test::TempDir dir;
  Engine engine{"Rustwater"};
};

TEST_F(LevelEconomyTest, TheDefaultLevelStartsWithItsEconomy) {
  LevelController& level = StartLevel();
  ASSERT_TRUE(level.IsLoaded());
  Context& context = *level.GetLevelContext();
  ResourcesSystem& resources = *context.GetInstanceByType<ResourcesSystem>();
  EXPECT_EQ(resources.GetVaultResources("Goo"), 20);
  EXPECT_EQ(resources.CargoSize().Value(), 0);
  EXPECT_EQ(context.GetInstanceByType<ProgressSystem>()->ProgressModel().CurrentLevel().Value(), 1);
  EXPECT_EQ(context.GetInstanceByType<ItemSystem>()->GetItemConfig("rusty_key")->Type(), ItemType::Key);
  EXPECT_NE(context.GetInstanceByType<PricesSystem>(), nullptr);

  UpgradesSystem& upgrades = *context.GetInstanceByType<UpgradesSystem>();
  EXPECT_EQ(upgrades.FilterUpgrades("Hero").size(), 5u);
  EXPECT_EQ(upgrades.FilterUpgrades("Worm").size(), 7u);
  EXPECT_EQ(upgrades.FilterUpgrades("WormFarm").size(), 2u);
  EXPECT_EQ(upgrades.FilterUpgrades("Harpoon").size(), 3u);
  for (const char* building : {"Hero", "Worm", "Harpoon"}) EXPECT_NE(upgrades.GetBadging(building), nullptr);

  IAttributeCacheModel& stats = context.GetInstanceByType<AttributeSystem>()->Model();
  EXPECT_EQ(stats.CalculateStat("HeroCargoCapacity", 0), 40.0f);
  EXPECT_EQ(stats.CalculateStat("WormVaultUnlock", 0), 0.0f);
  EXPECT_EQ(stats.CalculateStat("UndergroundLevel", 0), 0.0f);

  // The first purchase of a session: a bigger backpack for 50 Scrap.
  resources.AddVaultResources(InventoryEntry("Scrap", 50));
  // The 50 Scrap just added cover the price, so the badge is on. Buying then leaves 0 Scrap and
  // lifts the capacity from 40 to 60.
  EXPECT_TRUE(upgrades.GetBadging("Hero")->Value());
  upgrades.ApplyUpgrade("hero_cargo");
  EXPECT_EQ(stats.CalculateStat("HeroCargoCapacity", 0), 60.0f);
  EXPECT_EQ(resources.GetVaultResources("Scrap"), 0);

  context.GetInstanceByType<ProgressSystem>()->Receive(50);  // level 2 pays 10 Goo
  EXPECT_EQ(resources.GetVaultResources("Goo"), 30);
  engine.Quit();
}

TEST_F(LevelEconomyTest, AnUnreadableEconomyTableStopsTheStart) {
  // The cost "lots" is not a number, so the import fails on row hp_0.
  TextAssets::Register("config/upgrades.csv", "id,upgradeId,cost\nhp_0,hp,lots");
  LogCapture log;
  LevelController& level = StartLevel();
  EXPECT_FALSE(level.IsLoaded());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Import of \"config/upgrades.csv\" failed on row Id \"hp_0\""));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "injections init"));
}

}  // namespace
}  // namespace burrow
