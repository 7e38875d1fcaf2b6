/*
 * Checks what a price looks like on screen: the list of entries paid off tick by tick, the size of
 * its frame, and the button that pays a price in one click. A price view follows a fill model that
 * the prices system hands out, while a button follows the vault itself; after Destroy() both stay
 * readable with the last values they showed. Most checks turn a view into short strings, so a
 * failure shows the whole look at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy_views_level.hpp"
#include "game/economy_views/price_button_view_model.hpp"
#include "game/economy_views/price_view_layout.hpp"
#include "game/economy_views/price_view_model.hpp"

namespace burrow {
namespace {

using Entries = std::vector<InventoryEntry>;

// What a price view would print: "type amount[ filled]" per entry.
std::vector<std::string> Shown(PriceViewModel& view) {
  std::vector<std::string> lines;
  for (PriceEntryViewModel* entry : view.Prices().Value()) {
    lines.push_back(entry->Type() + " " + entry->Amount().Value() +
                    (entry->IsFilled().Value() ? " filled" : ""));
  }
  return lines;
}

TEST(PriceViewModelTest, EntriesCountDownAsTheVaultPaysAndStayListedOncePaid) {
  test::EconomyViewsLevel level;
  level.AddToVault("Goo", 1000);
  PriceFillModel& model = level.Prices().GetUnsavedModel(Entries{{"Scrap", 40}, {"Goo", 80}, {"Rust", 3}});
  PriceViewModel view(level.Resources(), &model);
  ASSERT_EQ(view.Prices().Value().size(), 3u);
  EXPECT_EQ(view.Prices().Value()[0]->IconAddress(), "Icons/Scrap");
  EXPECT_EQ(view.Prices().Value()[1]->IconAddress(), "Icons/Goo");
  EXPECT_FALSE(view.Prices().Value()[2]->IconAddress().has_value());  // no row for Rust
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"Scrap 40", "Goo 80", "Rust 3"}));

  model.FillPriceFromInventory(level.Resources().VaultResources());  // no Scrap held: Goo pays 2
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"Scrap 40", "Goo 78", "Rust 3"}));
  // One tick takes a fortieth of the starting amount, 80 / 40 = 2 Goo, so the first tick and these
  // 39 pay it off.
  for (int tick = 0; tick < 39; ++tick) model.FillPriceFromInventory(level.Resources().VaultResources());
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"Scrap 40", "Goo 0 filled", "Rust 3"}));
  // A paid resource leaves the model's list of what is still required, yet its entry stays in the
  // view as filled.
  EXPECT_EQ(model.ItemsRequired(), (std::vector<std::string>{"Scrap", "Rust"}));
}

TEST(PriceViewModelTest, ADestroyedPriceStopsFollowing) {
  test::EconomyViewsLevel level;
  level.AddToVault("Goo", 1000);
  PriceFillModel& model = level.Prices().GetUnsavedModel(Entries{{"Goo", 80}});
  PriceViewModel view(level.Resources(), &model);
  // Destroy() cuts the view off from the model but leaves its entries readable, so it goes on
  // showing 80 while the model falls to 78.
  view.Destroy();
  model.FillPriceFromInventory(level.Resources().VaultResources());
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"Goo 80"}));
  EXPECT_EQ(model.CurrentPrice().Count(), 1u);  // the model itself went on paying
  EXPECT_EQ(model.GetAmountRequired("Goo"), 78);
}

TEST(PriceViewModelTest, WithoutAModelThereAreNoEntriesAndTheLabelIsTheOwners) {
  test::EconomyViewsLevel level;
  PriceViewModel bare(level.Resources());
  EXPECT_TRUE(bare.Prices().Value().empty());
  EXPECT_EQ(bare.PriceText().Value(), "");

  ObservableValue<std::string> label("Open the gate");
  PriceViewModel labelled(level.Resources(), nullptr, &label);
  // The change comes after the view was built, so a copy of the text taken at construction would
  // fail here.
  label.Setup("Gate opened");
  EXPECT_EQ(labelled.PriceText().Value(), "Gate opened");
}

TEST(PriceViewLayoutTest, EveryEntryPastTheFirstAddsARow) {
  struct Case {
    size_t entries;
    glm::vec2 frame;
  };
  // The first entry fits in the 256 frame and each further one adds 70: 256 + 3 * 70 = 466 for
  // four. No entries must give the size for one; an unsigned entries - 1 would wrap around at 0.
  for (const Case& c : {Case{0, {256, 256}}, Case{1, {256, 256}}, Case{2, {256, 326}}, Case{4, {256, 466}}}) {
    EXPECT_EQ(PriceViewLayout::FrameSize(c.entries), c.frame) << c.entries;
    EXPECT_EQ(PriceViewLayout::InnerCornerSize(c.entries), c.frame + glm::vec2(30)) << c.entries;
  }
}

// A one-row upgrade is at its top from the start; a two-row one is not.
class PriceButtonTest : public ::testing::Test {
 protected:
  PriceButtonTest()
      : rows{{"top_0", "top", "Test", 1, "Top", 0.0f},
             {"up_0", "up", "Test", 1, "Up", 0.0f},
             {"up_1", "up", "Test", 2, "Up", 1.0f}},
        atTop("top", {&rows[0]}, std::nullopt),
        belowTop("up", {&rows[1], &rows[2]}, std::nullopt) {}

  // "text|icon|sprite shown|affordable|clickable"
  static std::string Look(PriceButtonViewModel& button) {
    return button.PriceText().Value() + "|" + button.IconAddress().Value() + "|" +
           (button.ShowSprite().Value() ? "sprite" : "-") + "|" +
           (button.CanAffordPrice().Value() ? "affordable" : "-") + "|" +
           (button.IsClickable().Value() ? "clickable" : "-");
  }

  test::EconomyViewsLevel level;
  // The two models are built from pointers to these rows, so rows has to be declared before them,
  // as members are initialised in declaration order, and must not change size afterwards.
  std::vector<UpgradeConfigEntry> rows;
  UpgradeModel atTop;
  UpgradeModel belowTop;
};

TEST_F(PriceButtonTest, ShowsTheFirstResourceTheVaultLacksOrTheFirstOfAll) {
  struct Case {
    const char* name;
    Entries price;
    int32_t scrap, goo;
    bool maxLevel;
    std::string look;
  };
  const Entries scrapAndGoo{{"Scrap", 100}, {"Goo", 50}};
  // With 200 Scrap and 10 Goo the 100 Scrap is covered and the Goo is not, so Goo is shown; with
  // nothing short the first entry is. Being at the top blocks the click and turns the text into
  // Max, except that an empty price keeps Free.
  const std::vector<Case> cases = {
      {"short of Goo", scrapAndGoo, 200, 10, false, "50|Icons/Goo|sprite|-|-"},
      {"short of both", scrapAndGoo, 0, 0, false, "100|Icons/Scrap|sprite|-|-"},
      {"enough of both", scrapAndGoo, 100, 50, false, "100|Icons/Scrap|sprite|affordable|clickable"},
      {"at the top", scrapAndGoo, 100, 50, true, "Max|Icons/Scrap|-|affordable|-"},
      {"at the top and short", scrapAndGoo, 200, 10, true, "Max|Icons/Goo|-|-|-"},
      {"a resource without icon", {{"Bolt", 5}}, 0, 0, false, "5||-|-|-"},
      {"an empty price", {}, 0, 0, false, "Free||-|affordable|clickable"},
      {"an empty price at the top", {}, 0, 0, true, "Free||-|affordable|-"},
  };
  for (const Case& c : cases) {
    test::EconomyViewsLevel fresh;
    fresh.AddToVault("Scrap", c.scrap);
    fresh.AddToVault("Goo", c.goo);
    PriceButtonViewModel button(fresh.Resources(), c.price, c.maxLevel ? &atTop : &belowTop, nullptr);
    EXPECT_EQ(Look(button), c.look) << c.name;
    EXPECT_EQ(button.IsMaxLevel().Value(), c.maxLevel) << c.name;
  }
}

TEST_F(PriceButtonTest, FollowsTheVaultUntilDestroyedAndClicksRunThePayCommand) {
  int paid = 0;
  PriceButtonViewModel button(level.Resources(), Entries{{"Scrap", 100}, {"Goo", 50}}, &belowTop,
                              std::make_unique<ActionCommand>([&paid] { ++paid; }));
  EXPECT_EQ(Look(button), "100|Icons/Scrap|sprite|-|-");
  level.AddToVault("Scrap", 150);
  EXPECT_EQ(Look(button), "50|Icons/Goo|sprite|-|-");
  level.AddToVault("Goo", 50);
  EXPECT_EQ(Look(button), "100|Icons/Scrap|sprite|affordable|clickable");
  level.Resources().DeductVaultResources(InventoryEntry("Goo", 1));
  EXPECT_EQ(Look(button), "50|Icons/Goo|sprite|-|-");

  // The button reads as not clickable at this point and the command still runs: IsClickable
  // informs the view, and the pay command has to check the vault itself.
  button.ClickCommand().Execute();
  EXPECT_EQ(paid, 1);

  button.Destroy();
  // This brings Goo back to 50, which would make the price affordable if the button were still
  // following.
  level.AddToVault("Goo", 1);
  EXPECT_EQ(Look(button), "50|Icons/Goo|sprite|-|-");
}

TEST_F(PriceButtonTest, WithoutAPayCommandAClickDoesNothing) {
  PriceButtonViewModel button(level.Resources(), Entries{{"Scrap", 1}}, nullptr, nullptr);
  button.ClickCommand().Execute();
  EXPECT_FALSE(button.IsMaxLevel().Value());  // no upgrade: never at a top
  EXPECT_EQ(level.Vault("Scrap"), 0);
}

}  // namespace
}  // namespace burrow
