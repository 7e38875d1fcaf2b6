/*
 * Runs the upgrades system in a level beside the resources and attribute systems, so one purchase
 * can be followed from the vault through the upgrade's position to the saved file, the badges and
 * the computed stats. Rows are grouped by upgrade id into three upgrades, and positions count
 * those rows from 0. Start() has to run before a test asks the level for a system; files written
 * before it, or left by an earlier Start(), set the positions the upgrades begin at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "saved_level.hpp"

namespace burrow {
namespace {

// Hero health: four rows of one upgrade; magnet: two rows in a sub-group; worm speed elsewhere.
IndexedConfigTable<UpgradeConfigEntry> Upgrades() {
  // Rows of one upgrade stand in buying order, and each holds the price for reaching it: moving
  // from hp_1 to hp_2 costs the 200 Scrap on hp_2. The first row of each upgrade names no price,
  // since an upgrade stands there from the start.
  return IndexedConfigTable(std::vector<UpgradeConfigEntry>{
      {"hp_0", "hero_health", "Hero", 1, "HeroHealth", 0.0f},
      {"hp_1", "hero_health", "Hero", 2, "HeroHealth", 20.0f, 100, "Scrap", 2, "+{0} health"},
      {"hp_2", "hero_health", "Hero", 3, "HeroHealth", 50.0f, 200, "Scrap"},
      {"hp_3", "hero_health", "Hero", 4, "HeroHealth", 90.0f, 50, "Goo"},
      {"mag_0", "hero_magnet", "HeroMagnet", 1, "MagnetRadius", 3.0f},
      {"mag_1", "hero_magnet", "HeroMagnet", 2, "MagnetBonus", 1.5f, 40, "Goo", 1},
      {"worm_0", "worm_speed", "Worm", 1, "WormSpeed", 0.0f},
      {"worm_1", "worm_speed", "Worm", 2, "WormSpeed", 2.0f, 500, "Scrap"},
  });
}

class UpgradesSystemTest : public ::testing::Test {
 protected:
  UpgradesSystem& Start() {
    level.Start(std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{
                    {"Scrap", true, 0, 100'000, "Unload"}, {"Goo", false, 0, -1}})),
                std::make_unique<AttributeSystem>(ConfigTable(std::vector<StatConfigEntry>{
                    {"HeroMaxHealth", "100 + HeroHealth"}, {"Magnet", "MagnetRadius + MagnetBonus"}})),
                std::make_unique<UpgradesSystem>(Upgrades()));
    return level.Get<UpgradesSystem>();
  }
  ResourcesSystem& Resources() { return level.Get<ResourcesSystem>(); }
  float Stat(std::string_view name) { return level.Get<AttributeSystem>().Model().CalculateStat(name, 0.0f); }

  test::SavedLevel level;
};

TEST_F(UpgradesSystemTest, ANewUpgradeStartsAtItsFirstRow) {
  UpgradesSystem& upgrades = Start();
  UpgradeModel& health = *upgrades.GetUpgradeByType("hero_health");
  EXPECT_EQ(health.Level(), 0);
  EXPECT_EQ(health.MaxLevel(), 3);
  EXPECT_FALSE(health.IsMaxLevel());
  EXPECT_EQ(health.GetNextUpgrade()->Id(), "hp_1");
  EXPECT_EQ(health.GetNextUpgrade()->Description(), "+20 health");
  EXPECT_EQ(health.GetNextUpgrade()->Price(), (std::vector<InventoryEntry>{{"Scrap", 100}}));
  EXPECT_EQ(upgrades.Upgrades().size(), 3u);
  EXPECT_EQ(Stat("HeroMaxHealth"), 100.0f);
  // MagnetBonus is first named by mag_1, so until that row is bought it counts as 0 and the sum is
  // 3 + 0.
  EXPECT_EQ(Stat("Magnet"), 3.0f);
}

TEST_F(UpgradesSystemTest, BuyingWithExactlyThePriceEmptiesTheVaultAndSavesThePosition) {
  UpgradesSystem& upgrades = Start();
  Resources().AddVaultResources(InventoryEntry("Scrap", 100));
  EXPECT_TRUE(upgrades.GetBadging("Hero")->Value());
  upgrades.ApplyUpgrade("hero_health");
  UpgradeModel& health = *upgrades.GetUpgradeByType("hero_health");
  EXPECT_EQ(health.Level(), 1);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 0);
  EXPECT_EQ(level.File("upgrades_hero_health"), R"({"level":1})");
  // The next health row asks for 200 Scrap and the magnet for 40 Goo; with both at 0, nothing
  // under Hero can be bought.
  EXPECT_FALSE(upgrades.GetBadging("Hero")->Value());
  EXPECT_EQ(Stat("HeroMaxHealth"), 120.0f);

  upgrades.ApplyUpgrade("hero_health");  // 200 Scrap needed, none held
  EXPECT_EQ(health.Level(), 1);
}

TEST_F(UpgradesSystemTest, TheLastRowIsTheMaximum) {
  UpgradesSystem& upgrades = Start();
  Resources().AddVaultResources(InventoryEntry("Scrap", 1000));
  Resources().AddVaultResources(InventoryEntry("Goo", 1000));
  // Three purchases lead to the top, for 100 + 200 Scrap and 50 Goo; the two extra calls must take
  // nothing, which the 700 and 950 left over confirm.
  for (int i = 0; i < 5; ++i) upgrades.ApplyUpgrade("hero_health");
  UpgradeModel& health = *upgrades.GetUpgradeByType("hero_health");
  EXPECT_EQ(health.Level(), 3);
  EXPECT_TRUE(health.IsMaxLevel());
  EXPECT_EQ(health.GetNextUpgrade(), nullptr);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 700);
  EXPECT_EQ(Resources().GetVaultResources("Goo"), 950);
  // A row's value replaces the earlier one of the same attribute: 100 + 90 gives 190, while adding
  // up 20, 50 and 90 would give 260.
  EXPECT_EQ(Stat("HeroMaxHealth"), 190.0f);
}

TEST_F(UpgradesSystemTest, ABadgeFollowsWhatItsGroupCanBuy) {
  UpgradesSystem& upgrades = Start();
  IObservableValue<bool>& hero = *upgrades.GetBadging("Hero");
  std::vector<bool> seen;
  hero.Observe(
      Callback<void(const bool&)>::Bind(this, [&seen](const bool& value) { seen.push_back(value); }));
  EXPECT_FALSE(hero.Value());

  Resources().AddVaultResources(InventoryEntry("Goo", 40));  // buys the magnet, filtered under "Hero"
  EXPECT_TRUE(hero.Value());
  EXPECT_TRUE(upgrades.GetBadging("HeroMagnet")->Value());
  EXPECT_FALSE(upgrades.GetBadging("Worm")->Value());
  Resources().DeductVaultResources("Goo", 1);
  EXPECT_FALSE(hero.Value());
  Resources().AddVaultResources(InventoryEntry("Goo", 1));
  EXPECT_TRUE(hero.Value());
  // Observing does not report the current value, or the list would start with false; each entry is
  // one real change.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));

  EXPECT_EQ(upgrades.GetBadging("Forge"), nullptr);
  // A badge is looked up by a full filter name, while FilterUpgrades matches beginnings: "He" has
  // no badge yet finds both hero_health and hero_magnet.
  EXPECT_EQ(upgrades.GetBadging("He"), nullptr);
  EXPECT_EQ(upgrades.FilterUpgrades("He").size(), 2u);
  EXPECT_EQ(upgrades.FilterUpgrades("").size(), 3u);
  EXPECT_TRUE(upgrades.FilterUpgrades("Forge").empty());
}

TEST_F(UpgradesSystemTest, AttributesOfEarlierRowsStayWhenALaterRowNamesAnother) {
  UpgradesSystem& upgrades = Start();
  Resources().AddVaultResources(InventoryEntry("Goo", 40));
  upgrades.ApplyUpgrade("hero_magnet");
  // mag_1 supplies MagnetBonus 1.5 and mag_0 still supplies MagnetRadius 3; counting the current
  // row alone would give 1.5.
  EXPECT_EQ(Stat("Magnet"), 4.5f);
}

TEST_F(UpgradesSystemTest, AReloadRestoresPositionsAndTheSameAttributes) {
  {
    UpgradesSystem& upgrades = Start();
    Resources().AddVaultResources(InventoryEntry("Scrap", 800));
    upgrades.ApplyUpgrade("hero_health");
    upgrades.ApplyUpgrade("hero_health");
    upgrades.ApplyUpgrade("worm_speed");
  }
  // The references taken in the block above end with it, because this second Start() sets up new
  // systems over the same saves.
  UpgradesSystem& upgrades = Start();
  EXPECT_EQ(upgrades.GetUpgradeByType("hero_health")->Level(), 2);
  EXPECT_EQ(upgrades.GetUpgradeByType("worm_speed")->Level(), 1);
  EXPECT_EQ(upgrades.GetUpgradeByType("hero_magnet")->Level(), 0);
  EXPECT_EQ(Stat("HeroMaxHealth"), 150.0f);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 0);
}

TEST_F(UpgradesSystemTest, ASavedPositionBeyondTheRowsIsClampedToTheLastRow) {
  level.Write("upgrades_hero_health", R"({"level":9})");
  level.Write("upgrades_worm_speed", R"({"level":-2})");
  LogCapture log;
  UpgradesSystem& upgrades = Start();
  EXPECT_EQ(upgrades.GetUpgradeByType("hero_health")->Level(), 3);
  EXPECT_TRUE(upgrades.GetUpgradeByType("hero_health")->IsMaxLevel());
  EXPECT_EQ(upgrades.GetUpgradeByType("worm_speed")->Level(), 0);
  EXPECT_EQ(Stat("HeroMaxHealth"), 190.0f);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "saved level 9 of upgrade hero_health is outside its 4 rows, using 3"));
  // One error for each bad file; the magnet, which has no file, starts at 0 without one.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(UpgradesSystemTest, SettingALevelDirectlyUpdatesAttributesAndSaves) {
  UpgradesSystem& upgrades = Start();
  UpgradeModel& health = *upgrades.GetUpgradeByType("hero_health");
  // SetLevel takes no payment, the vault being empty here; the stat and the file follow the
  // position itself, however it was changed.
  health.SetLevel(2);
  EXPECT_EQ(Stat("HeroMaxHealth"), 150.0f);
  EXPECT_EQ(level.File("upgrades_hero_health"), R"({"level":2})");
}

TEST_F(UpgradesSystemTest, AnUnknownUpgradeIsLoggedAndNothingIsBought) {
  UpgradesSystem& upgrades = Start();
  LogCapture log;
  upgrades.ApplyUpgrade("jetpack");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no upgrade with id jetpack"));
}

}  // namespace
}  // namespace burrow
