/*
 * Checks the point where the hero unloads cargo into the vault. Interacting moves the amounts,
 * sends icons to the header counters and shows a bubble for each type, while the pad and the
 * squash of the visuals follow the cargo as it fills and empties. Most tests collect resources,
 * start the vault with one frame, interact, and then run time forward until the animations can be
 * judged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/inventory_entry.hpp"
#include "game/vault/vault_collect_controller.hpp"
#include "vault_fixture.hpp"

namespace burrow {
namespace {

class VaultCollectTest : public test::VaultFixture {
 protected:
  // The templates and the limit of ten icons are set before the first frame. Cargo collected
  // before this call is already there when the vault starts; cargo collected later reaches it as a
  // change.
  VaultCollectController& StartVault(bool shouldHeal = false) {
    VaultCollectController& vault = Place<VaultCollectController>("HomeVault");
    vault._flyingIconTemplate = test::kIconAddress;
    vault._detailsBubbleTemplate = test::kBubbleAddress;
    vault._maxHUDItems = 10;
    vault._shouldHealPlayer = shouldHeal;
    Frame();
    return vault;
  }
  float PadRadius(const VaultCollectController& vault) const {
    return vault.DecalAnimation().CurrentRadius();
  }
};

TEST_F(VaultCollectTest, UnloadsTheWholeCargoIntoTheVaultAndFliesTenIconsToTheScrapCounter) {
  // The vault starts with 5000, so the 5030 expected below proves that the cargo is added and does
  // not replace what was there.
  Resources().AddVaultResources(InventoryEntry("Scrap", 5000));
  Resources().PlayerCollectResources("Scrap", 30);
  VaultCollectController& vault = StartVault();
  ASSERT_TRUE(vault.CanInteract());

  vault.Interact();
  RunFor(0.1f);

  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 5030);
  EXPECT_EQ(Resources().CargoSize().Value(), 0);
  EXPECT_EQ(Resources().PlayerResources().GetAmount("Scrap"), 0);
  EXPECT_FALSE(vault.CanInteract());
  EXPECT_EQ(vault.TotalUnloaded(), 30);
  ASSERT_EQ(icons.size(), 10u);
  EXPECT_EQ(LiveIcons(), 10);
  for (size_t i = 0; i < icons.size(); ++i) {
    const ItemHUDViewModel* model = icons[i]->ViewModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->IconAddress(), "Icons/Scrap");
    EXPECT_EQ(model->GoTo().Get(), &CounterIcon("Scrap"));
    // Icons leave one after another, 0.025 seconds apart: the first at 0, the tenth at 0.225.
    EXPECT_NEAR(model->Delay(), 0.025f * static_cast<float>(i), 1e-5f);
  }
  // One bubble tells what went in, without an icon for a single type.
  ASSERT_EQ(bubbles.size(), 1u);
  ASSERT_NE(bubbles[0]->ViewModel(), nullptr);
  EXPECT_EQ(bubbles[0]->ViewModel()->Quantity(), "30");
  EXPECT_FALSE(bubbles[0]->ViewModel()->ShowIcon());
}

TEST_F(VaultCollectTest, TwoTypesShareTheIconsAndEachGetsABubbleWithItsIcon) {
  Resources().PlayerCollectResources("Scrap", 8);
  Resources().PlayerCollectResources("Goo", 4);
  VaultCollectController& vault = StartVault();

  vault.Interact();
  RunFor(0.1f);

  int scrap = 0;
  int goo = 0;
  for (const Ref<ItemHUDView>& icon : icons) {
    ASSERT_NE(icon->ViewModel(), nullptr);
    (icon->ViewModel()->IconAddress() == "Icons/Scrap" ? scrap : goo) += 1;
  }
  // The ten icons are not shared in proportion: 8 Scrap out of 12 would give about 7, but Scrap
  // gets 9 and Goo a single one.
  EXPECT_EQ(scrap, 9);
  EXPECT_EQ(goo, 1);
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_TRUE(bubbles[0]->ViewModel()->ShowIcon());
  // Bubbles follow each other by 0.4 seconds, so that two types don't show at the same moment.
  EXPECT_NEAR(bubbles[1]->ViewModel()->Delay() - bubbles[0]->ViewModel()->Delay(), 0.4f, 1e-5f);
}

TEST_F(VaultCollectTest, PadOpensWithCargoAndClosesWhenItIsUnloaded) {
  VaultCollectController& vault = StartVault();
  EXPECT_FLOAT_EQ(PadRadius(vault), 0.0f);

  Resources().PlayerCollectResources("Scrap", 5);
  RunFor(0.5f);
  EXPECT_NEAR(PadRadius(vault), 1.5f, 1e-4f);

  vault.Interact();
  RunFor(0.7f);
  EXPECT_NEAR(PadRadius(vault), 0.0f, 1e-4f);
}

// The vault hears of the empty cargo as it starts. That must not count as an unload, or each level
// would begin with a squash.
TEST_F(VaultCollectTest, TheFirstNotificationAtStartPlaysNothing) {
  VaultCollectController& vault = StartVault();
  RunFor(0.1f);
  EXPECT_FALSE(vault.VisualsSequence().IsActive());
  EXPECT_TRUE(icons.empty());
}

// Emptied cargo is enough for the squash, whoever emptied it. Icons and bubbles belong to an
// unload into the vault, which gets nothing here.
TEST_F(VaultCollectTest, CargoLostElsewherePlaysTheSquashWithoutIcons) {
  Resources().PlayerCollectResources("Scrap", 5);
  VaultCollectController& vault = StartVault();

  Resources().LoadUnloadCargo(false);  // the hero's death
  RunFor(0.1f);

  EXPECT_TRUE(vault.VisualsSequence().IsActive());
  EXPECT_TRUE(icons.empty());
  EXPECT_TRUE(bubbles.empty());
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 0);
}

TEST_F(VaultCollectTest, SquashEndsAtItsRestingScale) {
  Resources().PlayerCollectResources("Scrap", 5);
  VaultCollectController& vault = StartVault();
  // Height first, then width: y goes to 0.8 and x to 1.1 of the resting scale 1.
  vault._visualsDeformationMultiplier = {0.8f, 1.1f};
  Transform& visuals = *vault._visuals.Get();

  vault.Interact();
  RunFor(0.3f);
  // Squashed: lower and wider.
  EXPECT_NEAR(visuals.localScale().y, 0.8f, 0.02f);
  EXPECT_NEAR(visuals.localScale().x, 1.1f, 0.02f);
  RunFor(0.5f);
  EXPECT_NEAR(visuals.localScale().y, 1.0f, 1e-5f);
  EXPECT_NEAR(visuals.localScale().x, 1.0f, 1e-5f);
}

TEST_F(VaultCollectTest, LockedPointRefusesCargoAndKeepsItsPadShut) {
  Resources().PlayerCollectResources("Scrap", 5);
  VaultCollectController& vault = StartVault();
  RunFor(0.5f);
  ASSERT_NEAR(PadRadius(vault), 1.5f, 1e-4f);

  // False locks the point and true opens it again. The cargo stays aboard meanwhile, so the pad
  // can reopen without anything new being collected.
  vault.SetLockActive(false);
  RunFor(0.7f);
  EXPECT_FALSE(vault.CanInteract());
  EXPECT_NEAR(PadRadius(vault), 0.0f, 1e-4f);

  vault.SetLockActive(true);
  RunFor(0.5f);
  EXPECT_TRUE(vault.CanInteract());
  EXPECT_NEAR(PadRadius(vault), 1.5f, 1e-4f);
}

TEST_F(VaultCollectTest, EmptyCargoRefusesInteraction) {
  VaultCollectController& vault = StartVault();
  EXPECT_FALSE(vault.CanInteract());
}

// 100 - 40 leaves 60, and the full 100 is back before a frame has run, so the healing is part of
// Interact() itself.
TEST_F(VaultCollectTest, HomeVaultHealsTheHeroAsHeUnloads) {
  Resources().PlayerCollectResources("Scrap", 5);
  level.Get<HeroesSystem>().DealHeroDamage(40.0f);
  VaultCollectController& vault = StartVault(true);
  ASSERT_FLOAT_EQ(Hero().Health().Value(), 60.0f);

  vault.Interact();
  EXPECT_FLOAT_EQ(Hero().Health().Value(), 100.0f);
}

// The header counters are where the icons fly to. Without them there is nothing to fly, but the
// resources must still be moved.
TEST_F(VaultCollectTest, UnloadWithoutHeaderCountersStillReachesTheVault) {
  mainCanvas->_headerResourceViews.clear();
  Resources().PlayerCollectResources("Scrap", 5);
  VaultCollectController& vault = StartVault();

  vault.Interact();
  RunFor(0.1f);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 5);
  EXPECT_TRUE(icons.empty());
}

}  // namespace
}  // namespace burrow
