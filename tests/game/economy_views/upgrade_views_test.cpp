/*
 * Follows an upgrade through the views that sell it: a cell with its button, the command that
 * buys, the window that lists cells with vault amounts, and the billboard that lights when
 * something can be bought. A click makes the upgrades system take the price and move the position,
 * and the views then change by following the upgrade, the vault or the badge. A cell shows the
 * next row to buy, or the last row once at the top. Destroying a cell or window stops the
 * following and leaves the last look readable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy_views_level.hpp"
#include "engine/log/log_capture.hpp"
#include "game/economy_views/upgrade_billboard_view_model.hpp"
#include "game/economy_views/upgrade_cell_view_model.hpp"
#include "game/economy_views/upgrade_command.hpp"
#include "game/economy_views/upgrade_window_view_model.hpp"

namespace burrow {
namespace {

// "title|level|description|icon" of a cell, and "text|clickable" of its button.
std::string Look(UpgradeCellViewModel& cell) {
  return cell.UpgradeTitle().Value() + "|" + cell.UpgradeLevel().Value() + "|" +
         cell.UpgradeDescription().Value() + "|" + cell.IconAddress().Value();
}
std::string ButtonLook(PriceButtonViewModel& button) {
  return button.PriceText().Value() + "|" + (button.IsClickable().Value() ? "clickable" : "-");
}

TEST(UpgradeCellViewModelTest, ShowsTheNextLevelAndBuysItWithItsButton) {
  test::EconomyViewsLevel level;
  UpgradeModel& claw = *level.Upgrades().GetUpgradeByType("claw");
  UpgradeCellViewModel cell(level.GetContext(), claw);
  // Position 1 is next; its level column reads 2, over a maximum position of 3.
  EXPECT_EQ(Look(cell), "Sharp Claws|Lvl. 2/3|Damage +5|Icons/Claw");
  EXPECT_EQ(cell.SortOrder(), 2);
  PriceButtonViewModel* firstButton = cell.UpgradeButtonViewModel().Value();
  ASSERT_NE(firstButton, nullptr);
  EXPECT_EQ(ButtonLook(*firstButton), "100|-");

  level.AddToVault("Scrap", 100);
  EXPECT_EQ(ButtonLook(*firstButton), "100|clickable");
  EXPECT_TRUE(level.Upgrades().GetBadging("Hero")->Value());
  firstButton->ClickCommand().Execute();
  EXPECT_EQ(claw.Level(), 1);
  EXPECT_EQ(level.Vault("Scrap"), 0);
  EXPECT_EQ(level.Stat("HeroAttackDamage"), 17.0f);
  // Claw now costs 200 Scrap and hide 40 Bolt; the vault holds neither, so the badge goes out.
  EXPECT_FALSE(level.Upgrades().GetBadging("Hero")->Value());
  EXPECT_EQ(Look(cell), "Sharper Claws|Lvl. 5/3|Damage +12.5|Icons/Claw2");

  // The bought level's button gave way to the next level's; the old one no longer follows the vault.
  PriceButtonViewModel* secondButton = cell.UpgradeButtonViewModel().Value();
  ASSERT_NE(secondButton, firstButton);
  EXPECT_EQ(ButtonLook(*secondButton), "200|-");
  level.AddToVault("Scrap", 200);
  EXPECT_EQ(ButtonLook(*secondButton), "200|clickable");
  // 200 Scrap would cover the old button's 100, so it would read clickable if it still followed.
  // The cell has to keep a replaced button alive, since the purchase that replaces it runs from
  // that button's own click command.
  EXPECT_EQ(ButtonLook(*firstButton), "100|-");
}

TEST(UpgradeCellViewModelTest, AtTheTopTheLastLevelShowsWithAMaxButtonThatBuysNothing) {
  test::EconomyViewsLevel level;
  level.AddToVault("Scrap", 300);
  level.AddToVault("Goo", 1000);
  UpgradeModel& claw = *level.Upgrades().GetUpgradeByType("claw");
  UpgradeCellViewModel cell(level.GetContext(), claw);
  // The button is fetched anew for each click because every purchase puts another in its place.
  // The clicks cost 100 and 200 Scrap, then 50 Goo.
  for (int click = 0; click < 3; ++click) cell.UpgradeButtonViewModel().Value()->ClickCommand().Execute();
  EXPECT_TRUE(claw.IsMaxLevel());
  EXPECT_EQ(level.Vault("Goo"), 950);
  EXPECT_EQ(Look(cell), "Sharpest Claws|Lvl. 9/3|Damage +30|Icons/Claw3");
  PriceButtonViewModel& button = *cell.UpgradeButtonViewModel().Value();
  EXPECT_EQ(ButtonLook(button), "Max|-");
  EXPECT_FALSE(button.ShowSprite().Value());

  button.ClickCommand().Execute();
  EXPECT_EQ(claw.Level(), 3);
  EXPECT_EQ(level.Vault("Goo"), 950);
}

TEST(UpgradeCellViewModelTest, ADestroyedCellNoLongerFollowsItsUpgrade) {
  test::EconomyViewsLevel level;
  level.AddToVault("Scrap", 1000);
  UpgradeCellViewModel cell(level.GetContext(), *level.Upgrades().GetUpgradeByType("claw"));
  PriceButtonViewModel* button = cell.UpgradeButtonViewModel().Value();
  cell.Destroy();
  // The purchase goes around the cell, straight to the system; a cell still following would move
  // on to Sharper Claws and a new button.
  level.Upgrades().ApplyUpgrade("claw");
  EXPECT_EQ(Look(cell), "Sharp Claws|Lvl. 2/3|Damage +5|Icons/Claw");
  EXPECT_EQ(cell.UpgradeButtonViewModel().Value(), button);
  EXPECT_EQ(ButtonLook(*button), "100|clickable");  // it saw 1000 Scrap, not the 900 left
}

TEST(UpgradeCommandTest, BuysTheNextLevelOfItsUpgradeWhenTheVaultCanPay) {
  test::EconomyViewsLevel level;
  UpgradeCommand command(level.GetContext(), "hide");
  command.Execute();  // 40 Bolt needed, none held
  EXPECT_EQ(level.Upgrades().GetUpgradeByType("hide")->Level(), 0);
  level.AddToVault("Bolt", 45);
  command.Execute();
  EXPECT_EQ(level.Upgrades().GetUpgradeByType("hide")->Level(), 1);
  EXPECT_EQ(level.Vault("Bolt"), 5);
}

TEST(UpgradeCommandTest, WithoutAnUpgradesSystemItSaysSoAndDoesNothing) {
  Context empty;
  empty.Initialize();
  // Capturing starts before the command is built, so the message is caught whether it is logged on
  // construction or on Execute().
  LogCapture log;
  UpgradeCommand command(empty, "hide");
  command.Execute();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "System of type UpgradesSystem doesn't exists!"));
  empty.Clean();
}

// "title: cell, cell... | resource amount, ..."
std::string Look(UpgradeWindowViewModel& window) {
  std::string text = window.Title().Value() + ":";
  for (UpgradeCellViewModel* cell : window.Cells().Value()) text += " " + cell->Model().UpgradeId();
  text += " |";
  // Bolt has no icon and so prints with nothing before its equals sign, as in =3.
  for (ResourceViewModel* resource : window.Resources().Value())
    text += " " + resource->IconUrl() + "=" + std::to_string(resource->Amount().Value());
  return text;
}

TEST(UpgradeWindowViewModelTest, ListsTheGroupBySortOrderWithTheVaultAmountsItsCostsUse) {
  struct Case {
    std::optional<std::string> filter;
    std::string look;
  };
  // Hero also takes in HeroArmor, and hide with sort order 1 precedes claw with 2. Resources
  // appear in the order the sorted cells first name them: Scrap and Bolt from hide, then Goo from
  // claw. Rows that cost 0 count as well, which is why hide alone still lists Scrap.
  const std::vector<Case> cases = {
      {"Hero", "Den: hide claw | Icons/Scrap=7 =3 Icons/Goo=0"},
      {"HeroArmor", "Den: hide | Icons/Scrap=7 =3"},
      {std::nullopt, "Den: tail hide claw | Icons/Scrap=7 =3 Icons/Goo=0"},
      {"", "Den: tail hide claw | Icons/Scrap=7 =3 Icons/Goo=0"},
      {"Harpoon", "Den: |"},
  };
  for (const Case& c : cases) {
    test::EconomyViewsLevel level;
    level.AddToVault("Scrap", 7);
    level.AddToVault("Bolt", 3);
    UpgradeWindowViewModel window(level.GetContext(), "Den", c.filter);
    EXPECT_EQ(Look(window), c.look) << c.filter.value_or("(none)");
  }
}

TEST(UpgradeWindowViewModelTest, AmountsFollowTheVaultUntilTheWindowIsDestroyed) {
  test::EconomyViewsLevel level;
  UpgradeWindowViewModel window(level.GetContext(), "Den", "HeroArmor");
  level.AddToVault("Bolt", 40);
  EXPECT_EQ(Look(window), "Den: hide | Icons/Scrap=0 =40");
  window.Cells().Value()[0]->UpgradeButtonViewModel().Value()->ClickCommand().Execute();
  EXPECT_EQ(Look(window), "Den: hide | Icons/Scrap=0 =0");
  // The left number is the level column of hide's last row and the right one its highest position,
  // so the top reads 2/1.
  EXPECT_EQ(window.Cells().Value()[0]->UpgradeLevel().Value(), "Lvl. 2/1");

  window.Destroy();
  // The vault holds 9 Bolt from here on, and the window must still show 0.
  level.AddToVault("Bolt", 9);
  EXPECT_EQ(Look(window), "Den: hide | Icons/Scrap=0 =0");
}

TEST(UpgradeBillboardViewModelTest, LightsWhileTheGroupCanBuyAndNeverWithoutABadge) {
  test::EconomyViewsLevel level;
  UpgradeBillboardViewModel den(level.Upgrades().GetBadging("HeroArmor"));
  UpgradeBillboardViewModel forge(level.Upgrades().GetBadging("Forge"));  // no upgrade's filter
  EXPECT_FALSE(den.HasNotification().Value());
  level.AddToVault("Bolt", 40);
  EXPECT_TRUE(den.HasNotification().Value());
  EXPECT_FALSE(forge.HasNotification().Value());
  // Buying leaves no Bolt and no further row, and either alone would put the badge out.
  level.Upgrades().ApplyUpgrade("hide");  // the group's last upgrade is bought
  EXPECT_FALSE(den.HasNotification().Value());
}

}  // namespace
}  // namespace burrow
