/*
 * Opens the upgrade window on the default level and makes one purchase through it, from 50 Scrap
 * added to the vault to the changed stat. The expected texts repeat the level's own tables, so
 * changing a price, a bonus or the number of rows there means changing them here too. The backpack
 * cell and the resource entries are fetched once and read again after the purchase, which they
 * must outlive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/attribute_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy_views/upgrade_window_view_model.hpp"
#include "rustwater_level.hpp"

namespace burrow {
namespace {

std::string Look(UpgradeCellViewModel& cell) {
  return cell.UpgradeTitle().Value() + "|" + cell.UpgradeLevel().Value() + "|" +
         cell.UpgradeDescription().Value() + "|" + cell.UpgradeButtonViewModel().Value()->PriceText().Value();
}

TEST(RustwaterUpgradeWindowTest, TheHeroBuildingSellsItsFiveUpgradesFromTheShippedTables) {
  test::RustwaterLevel level;
  ASSERT_TRUE(level.IsLoaded());
  UpgradeWindowViewModel window(level.GetContext(), "Hero's Den", "Hero");
  std::vector<std::string> cells;
  for (UpgradeCellViewModel* cell : window.Cells().Value()) cells.push_back(Look(*cell));
  EXPECT_EQ(cells, (std::vector<std::string>{
                       "Tough Hide|Lvl. 1/5|Max health +25|60",
                       "Sharp Blade|Lvl. 1/5|Blade damage +4|80",
                       "Light Boots|Lvl. 1/4|Walking speed +0.5|100",
                       "Big Backpack|Lvl. 1/5|Cargo space +20|50",
                       "Loot Magnet|Lvl. 1/3|Magnet radius +1|120",
                   }));
  // A fatal assertion, because the lines below index the list and would read past the end of a
  // shorter one.
  ASSERT_EQ(window.Resources().Value().size(), 2u);
  ResourceViewModel& scrap = *window.Resources().Value()[0];
  ResourceViewModel& goo = *window.Resources().Value()[1];
  EXPECT_EQ(scrap.IconUrl(), "Icons/Scrap");
  EXPECT_EQ(goo.IconUrl(), "Icons/Goo");
  EXPECT_EQ(scrap.Amount().Value(), 0);
  EXPECT_EQ(goo.Amount().Value(), 20);  // the vault's start amount

  // The first purchase of a session: 50 Scrap brought home buys the bigger backpack.
  level.Get<ResourcesSystem>().AddVaultResources(InventoryEntry("Scrap", 50));
  EXPECT_EQ(scrap.Amount().Value(), 50);
  UpgradeCellViewModel& backpack = *window.Cells().Value()[3];
  ASSERT_TRUE(backpack.UpgradeButtonViewModel().Value()->IsClickable().Value());
  backpack.UpgradeButtonViewModel().Value()->ClickCommand().Execute();
  // The cell has moved on to the next offer, +45 for 140, while the capacity of 60 checked below
  // contains the +20 just bought.
  EXPECT_EQ(Look(backpack), "Big Backpack|Lvl. 2/5|Cargo space +45|140");
  EXPECT_EQ(scrap.Amount().Value(), 0);
  EXPECT_EQ(level.Get<AttributeSystem>().Model().CalculateStat("HeroCargoCapacity", 0), 60.0f);
  window.Destroy();
}

}  // namespace
}  // namespace burrow
