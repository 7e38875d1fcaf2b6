// The upgrade buildings in the default level as the player meets them: the "!" over a building
// that can sell something, the button while the hero stands at it, the window it opens, and a
// purchase made by tapping a cell's buy button.

#include <gtest/gtest.h>

#include <string>

#include "buildings_level.hpp"
#include "content/prefabs/building_prefabs.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/buildings/upgrade_billboard_view.hpp"
#include "game/buildings/upgrade_building_controller.hpp"
#include "game/buildings/upgrade_window_view.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/triggers/cta_trigger_view.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {
namespace {

// Plays upgrade buildings through their controllers and live UI nodes, then checks the effect in
// the attribute system and the saves. The free helpers turn a UI reference into a text, a
// visibility or a tap, and cope with a node that is gone. The fixture places the forge, finds the
// open window through the windows system and picks a cell by its upgrade id. Frames have to run
// after placing a building, after toggling it on and after opening or closing a window, before the
// result can be read.
std::string TextOf(const UiRef& node) {
  UiNode* live = node.Get();
  TextLabel* label = live != nullptr ? live->GetComponent<TextLabel>() : nullptr;
  return label != nullptr ? label->Text() : "<no label>";
}

// False for a node that is gone as well as for a hidden one; a test that needs to tell them apart
// has to check the node itself.
bool Shown(const UiRef& node) {
  UiNode* live = node.Get();
  return live != nullptr && live->ActiveInHierarchy();
}

// True only when the node is live, has a button and that button accepted the click, so a false
// result also covers a button that refuses.
bool Tap(const UiRef& node) {
  UiNode* live = node.Get();
  Button* button = live != nullptr ? live->GetComponent<Button>() : nullptr;
  return button != nullptr && button->Click();
}

class UpgradeBuildingTest : public ::testing::Test {
 protected:
  // Returned before its first frame: callers can still change it, but must run frames before
  // asking for its billboard. Each finished interaction adds to `done`.
  UpgradeBuildingController& PlaceForge() {
    auto& forge = *level.Place(kForgeAddress).GetComponent<UpgradeBuildingController>();
    forge.InteractionDoneSignal().Observe(Callback<void()>::Bind(this, [this] { ++done; }));
    return forge;
  }
  // Looked up afresh each time; null means that no upgrade window is open, which is how the tests
  // see that closing has finished.
  UpgradeWindowView* Window() {
    return level.System<WindowsSystem>().GetWindow<UpgradeWindowView>("UpgradeWindow");
  }
  UpgradeCellView* CellOf(UpgradeWindowView& window, std::string_view upgradeId) {
    UiElement* cells = window.cellContainer.Get();
    if (cells == nullptr) return nullptr;
    for (Transform* child : cells->gameObject().transform().children()) {
      auto* cell = child->gameObject().GetComponent<UpgradeCellView>();
      // Children that are not cells, or have no view model yet, are passed over; null comes back
      // when no cell sells the upgrade.
      if (cell != nullptr && cell->ViewModel() != nullptr &&
          cell->ViewModel()->Model().UpgradeId() == upgradeId)
        return cell;
    }
    return nullptr;
  }
  // Asks the attribute system rather than the window, so it shows whether a purchase reached the
  // hero's stat.
  float CargoCapacity() {
    return level.System<AttributeSystem>().Model().CalculateStat("HeroCargoCapacity", 0.0f);
  }

  test::BuildingsLevel level;
  int done = 0;
};

TEST_F(UpgradeBuildingTest, TheForgeSellsTheBigBackpackThroughItsWindow) {
  ASSERT_TRUE(level.IsLoaded());
  UpgradeBuildingController& forge = PlaceForge();
  level.RunFor(0.1f);
  ASSERT_NE(forge.Billboard(), nullptr);
  auto* billboard = forge.Billboard()->GetComponent<UpgradeBillboardView>();
  EXPECT_FALSE(Shown(billboard->notification));  // nothing the vault can pay yet
  EXPECT_EQ(forge.Cta(), nullptr);

  // Exactly the price of the first step, so one purchase is possible and a second is not.
  level.System<ResourcesSystem>().AddVaultResources(InventoryEntry("Scrap", 50));
  // No frame runs in between: the "!" has to follow the vault's change at once.
  EXPECT_TRUE(Shown(billboard->notification));
  // Stands in for the hero entering the zone, so this test needs no physics; ToggleOff() further
  // down is his leaving.
  forge.ToggleOn();
  level.RunFor(0.1f);
  ASSERT_NE(forge.Cta(), nullptr);
  auto* cta = forge.Cta()->GetComponent<CtaTriggerView>();
  EXPECT_TRUE(cta->Badge() != nullptr && cta->Badge()->ActiveInHierarchy());
  ASSERT_TRUE(cta->GetButton() != nullptr && cta->GetButton()->Click());
  level.RunFor(0.5f);

  UpgradeWindowView* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextOf(window->titleLabel), "Forge");
  UpgradeCellView* backpack = CellOf(*window, "hero_cargo");
  ASSERT_NE(backpack, nullptr);
  EXPECT_EQ(TextOf(backpack->title), "Big Backpack");
  EXPECT_EQ(TextOf(backpack->level), "Lvl. 1/5");
  // The same cell and button are read again after the purchase, so the window has to update them
  // in place rather than build new ones.
  PriceButtonView& buy = *backpack->priceButton.Get();
  EXPECT_EQ(TextOf(buy.priceText), "50");
  EXPECT_EQ(CargoCapacity(), 40.0f);

  // Everything up to the next tap is checked without a frame: stat, level, price and "!" all
  // change within the click.
  ASSERT_TRUE(Tap(buy.button));
  EXPECT_EQ(CargoCapacity(), 60.0f);
  EXPECT_EQ(TextOf(backpack->level), "Lvl. 2/5");
  EXPECT_EQ(TextOf(buy.priceText), "140");
  EXPECT_FALSE(Tap(buy.button));  // 140 Scrap is more than the vault holds: the button takes no tap
  EXPECT_FALSE(Shown(billboard->notification));

  ASSERT_TRUE(Tap(window->closeButton));
  // Closing takes time, so the window is looked for only after a second of frames.
  level.RunFor(1.0f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(done, 1);
  forge.ToggleOff();
  EXPECT_EQ(forge.Cta(), nullptr);

  // From here on the forge, the window and its cells belong to the destroyed engine; only `level`
  // may be used.
  level.Restart();
  // The saved level counts from zero while the label counts from one: "level":1 here is the "Lvl.
  // 2/5" seen above.
  EXPECT_EQ(level.File("upgrades_hero_cargo"), R"({"level":1})");
  // The test places no forge in this run, so the 60 must come from the saved upgrade and not from
  // a building's start.
  EXPECT_EQ(CargoCapacity(), 60.0f);
}

TEST_F(UpgradeBuildingTest, StandingInTheZoneBringsTheButtonAndClosingTheWindowTakesItAway) {
  GameObject& go = level.Place(kForgeAddress);
  // The zone lies in front of the door, south of the building: put it where the hero stands.
  const glm::vec3 hero = level.System<HeroesSystem>().HeroPosition();
  // Subtracting the zone's offset puts the zone, not the building, on the hero: a zone 3 south of
  // its building moves the building 3 north of him. This is done before the first frame, so the
  // building starts in its final place.
  go.transform().setPosition(hero - go.transform().Find("Zone")->localPosition());
  auto& forge = *go.GetComponent<UpgradeBuildingController>();
  forge.InteractionDoneSignal().Observe(Callback<void()>::Bind(this, [this] { ++done; }));
  // The hero has to be noticed by the zone and the button built, with no ToggleOn() from the test.
  level.RunFor(1.0f);
  ASSERT_NE(forge.Cta(), nullptr);
  ASSERT_TRUE(forge.Cta()->GetComponent<CtaTriggerView>()->GetButton()->Click());
  level.RunFor(0.5f);
  UpgradeWindowView* window = Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Tap(window->closeButton));
  level.RunFor(1.0f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(forge.Cta(), nullptr);  // the zone toggled the building off
}

TEST_F(UpgradeBuildingTest, EachBuildingOpensTheWindowOfItsOwnGroup) {
  struct Case {
    std::string_view address;
    std::string title;
    std::string upgradeId;
  };
  // An empty upgrade id means that no particular cell is looked for; the title and the group are
  // still checked.
  for (const Case& c : {Case{kForgeAddress, "Forge", "hero_cargo"}, Case{kDenAddress, "Den", "worm_speed"},
                        Case{kHarpoonWorksAddress, "Harpoon Works", ""}}) {
    SCOPED_TRACE(std::string(c.address));
    auto& building = *level.Place(c.address).GetComponent<UpgradeBuildingController>();
    level.RunFor(0.1f);
    // Opens the window directly, without the zone or the button, so the buildings can all be
    // placed in one level.
    UpgradeWindowView* window = building.PresentWindow();
    ASSERT_NE(window, nullptr);
    level.RunFor(0.5f);
    EXPECT_EQ(TextOf(window->titleLabel), c.title);
    // A building's filter is a prefix: each cell's current upgrade has to carry a filter that
    // begins with it.
    for (UpgradeCellViewModel* cell : window->ViewModel()->Cells().Value())
      EXPECT_TRUE(cell->Model().GetCurrentUpgrade().UpgradeFilter().starts_with(building._upgradeFilter));
    // An empty list would pass the loop above without checking anything.
    EXPECT_FALSE(window->ViewModel()->Cells().Value().empty());
    if (!c.upgradeId.empty()) {
      EXPECT_NE(CellOf(*window, c.upgradeId), nullptr);
    }
    ASSERT_TRUE(Tap(window->closeButton));
    level.RunFor(1.0f);
    // The window has to be gone before the next building opens its own, as Window() finds them all
    // by the same name; going on with the old one would spoil the later cases.
    ASSERT_EQ(Window(), nullptr);
  }
}

TEST_F(UpgradeBuildingTest, AMissingTemplateIsNamedAndTheBuildingWorksOn) {
  auto& forge = *level.Place(kForgeAddress).GetComponent<UpgradeBuildingController>();
  // Two ways to lack a template, both set before the first frame: a name that leads to nothing,
  // and no name at all. Each has its own warning.
  forge._billboardTemplate = "UI/NoSuchBillboard";
  forge._ctaViewTemplate.clear();
  LogCapture log;
  level.RunFor(0.1f);
  // The button is wanted only once the building is toggled on, so its warning cannot be expected
  // before this.
  forge.ToggleOn();
  level.RunFor(0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/NoSuchBillboard"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "UpgradeBuildingController 'Forge': no call-to-action template"));
  EXPECT_EQ(forge.Billboard(), nullptr);
  EXPECT_EQ(forge.Cta(), nullptr);

  level.System<ResourcesSystem>().AddVaultResources(InventoryEntry("Scrap", 50));
  // With no button to click, the window is opened by the controller itself; the purchase then runs
  // as usual and lifts the capacity from 40 to 60.
  ASSERT_NE(forge.PresentWindow(), nullptr);
  level.RunFor(0.5f);
  ASSERT_NE(Window(), nullptr);
  ASSERT_TRUE(Tap(CellOf(*Window(), "hero_cargo")->priceButton.Get()->button));
  EXPECT_EQ(CargoCapacity(), 60.0f);
  // Toggling off has to work too when there is no button to take away.
  forge.ToggleOff();
}

}  // namespace
}  // namespace burrow
