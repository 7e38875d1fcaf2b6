/*
 * Checks the two inventories of ResourcesSystem, the cargo the player carries and the vault, along
 * with their limits and save files. Collected cargo types go to the player and others straight to
 * the vault; LoadUnloadCargo then empties or refills the cargo, depending on each type's rule and
 * on whether the player is at the vault. Both inventories share one limit per type, which is saved
 * apart from the amounts. Tests read the files right after a change, or start the level again to
 * see what comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/economy/resources_system.hpp"
#include "saved_level.hpp"

namespace burrow {
namespace {

using Entries = std::vector<InventoryEntry>;

// The columns are id, whether it is cargo, start amount, limit, what happens to it on unloading,
// and icon. A limit of -1 leaves Goo uncapped. Scrap's limit is a parameter so that a test can set
// it close to an amount it uses.
ConfigTable<ResourceEntryConfig> Resources(int32_t scrapMax = 500) {
  return ConfigTable(std::vector<ResourceEntryConfig>{
      {"Scrap", true, 0, scrapMax, "Unload", "Icons/Scrap"},
      {"Goo", false, 10, -1, "default", "Icons/Goo"},
      {"Fuel", true, 0, 50, "REFILL"},
  });
}

class ResourcesSystemTest : public ::testing::Test {
 protected:
  ResourcesSystem& Start(int32_t scrapMax = 500) {
    level.Start(std::make_unique<ResourcesSystem>(Resources(scrapMax)));
    ResourcesSystem& system = level.Get<ResourcesSystem>();
    // Attached after the start, so the start amounts granted there don't show up in collected.
    system.ResourceCollectedSignal().Observe(Callback<void(const InventoryEntry&)>::Bind(
        this, [this](const InventoryEntry& entry) { collected.push_back(entry); }));
    return system;
  }

  // Lists types in the inventory's own order, so comparing the result checks that order too. A
  // type that is listed with amount 0 is kept as an entry.
  static Entries Held(IBasicInventoryModel& inventory) {
    Entries entries;
    for (const std::string& type : inventory.AvailableItems())
      entries.emplace_back(type, inventory.GetAmount(type));
    return entries;
  }

  test::SavedLevel level;
  Entries collected;
};

TEST_F(ResourcesSystemTest, AFirstStartGrantsStartAmountsAndSavesOnlyTheCargo) {
  ResourcesSystem& resources = Start();
  EXPECT_TRUE(Held(resources.PlayerResources()).empty());
  EXPECT_EQ(resources.CargoSize().Value(), 0);
  EXPECT_EQ(Held(resources.VaultResources()), (Entries{{"Goo", 10}}));
  // The empty cargo is written at once, but the granted 10 Goo are not on disk until the vault
  // next changes. An id outside the table has limit 0, unlike the -1 of Goo.
  EXPECT_EQ(level.File("player_resources"), R"({"items":[]})");
  EXPECT_FALSE(level.File("vault_resources").has_value());
  EXPECT_FALSE(level.File("inventory_limits").has_value());
  EXPECT_EQ(resources.GetLimit("Scrap"), 500);
  EXPECT_EQ(resources.GetLimit("Goo"), -1);
  EXPECT_EQ(resources.GetLimit("Unknown"), 0);
}

TEST_F(ResourcesSystemTest, CollectingClampsToTheLimitAndSignalsTheAskedAmount) {
  ResourcesSystem& resources = Start();
  resources.PlayerCollectResources("Scrap", 490);
  // 490 + 30 = 520 is cut to 500, so 10 are really added, yet the signal carries the 30 that were
  // asked for.
  resources.PlayerCollectResources("Scrap", 30);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Scrap"), 500);
  EXPECT_EQ(resources.CargoSize().Value(), 500);
  EXPECT_EQ(collected, (Entries{{"Scrap", 490}, {"Scrap", 30}}));
  EXPECT_EQ(level.File("player_resources"), R"({"items":[{"objectType":"Scrap","amount":500}]})");

  resources.PlayerCollectResources("Goo", 5);  // not cargo: straight to the vault
  EXPECT_EQ(resources.CargoSize().Value(), 500);
  EXPECT_EQ(resources.GetVaultResources("Goo"), 15);
  EXPECT_EQ(level.File("vault_resources"), R"({"items":[{"objectType":"Goo","amount":15}]})");
}

// The vault has room for 50 of the 120 Scrap, since 1000 + 120 is cut to 1050. The player still
// ends with none, so the other 70 are gone.
TEST_F(ResourcesSystemTest, UnloadingAtTheVaultMovesCargoUpToTheVaultLimit) {
  ResourcesSystem& resources = Start(1050);
  resources.AddVaultResources(InventoryEntry("Scrap", 1000));
  resources.PlayerCollectResources("Scrap", 120);
  resources.PlayerCollectResources("Fuel", 20);
  EXPECT_EQ(resources.CargoSize().Value(), 140);

  resources.LoadUnloadCargo(true);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Scrap"), 0);
  EXPECT_EQ(resources.GetVaultResources("Scrap"), 1050);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Fuel"), 50);  // refilled at the vault too
  EXPECT_EQ(resources.CargoSize().Value(), 50);
}

// With false, Scrap is removed from the cargo without reaching the vault, and Fuel is filled from
// 5 to its limit of 50. The vault keeps its Goo.
TEST_F(ResourcesSystemTest, RespawningDropsUnloadResourcesAndRefillsTheRest) {
  ResourcesSystem& resources = Start();
  resources.PlayerCollectResources("Scrap", 120);
  resources.PlayerCollectResources("Fuel", 5);
  resources.LoadUnloadCargo(false);
  EXPECT_EQ(Held(resources.PlayerResources()), (Entries{{"Fuel", 50}}));
  EXPECT_EQ(resources.GetVaultResources("Scrap"), 0);
  EXPECT_EQ(Held(resources.VaultResources()), (Entries{{"Goo", 10}}));
}

// Moving 0 Scrap still creates an entry for it in the vault and writes the vault file, so a later
// check must not take a listed type to mean that some is held.
TEST_F(ResourcesSystemTest, UnloadingEmptyHandedStillTouchesTheVault) {
  ResourcesSystem& resources = Start();
  resources.LoadUnloadCargo(true);
  EXPECT_EQ(Held(resources.VaultResources()), (Entries{{"Goo", 10}, {"Scrap", 0}}));
  EXPECT_EQ(level.File("vault_resources"),
            R"({"items":[{"objectType":"Goo","amount":10},{"objectType":"Scrap","amount":0}]})");
}

TEST_F(ResourcesSystemTest, DeductingPaysAWholePriceOrNothing) {
  ResourcesSystem& resources = Start();
  resources.AddVaultResources(InventoryEntry("Scrap", 100));
  // Scrap alone could be paid, but 10 Goo are less than 50, so neither type is touched.
  const InventoryEntry price[] = {{"Scrap", 100}, {"Goo", 50}};
  resources.DeductVaultResources(price);
  EXPECT_EQ(Held(resources.VaultResources()), (Entries{{"Goo", 10}, {"Scrap", 100}}));

  // 11 of 10 is refused as a whole, while taking exactly 10 is allowed and leaves 0.
  resources.DeductVaultResources("Goo", 11);
  EXPECT_EQ(resources.GetVaultResources("Goo"), 10);
  resources.DeductVaultResources("Goo", 10);
  EXPECT_EQ(resources.GetVaultResources("Goo"), 0);
  resources.DeductVaultResources(InventoryEntry("Scrap", 40));
  EXPECT_EQ(resources.GetVaultResources("Scrap"), 60);

  resources.PlayerCollectResources("Scrap", 10);
  resources.DeductPlayerResources("Scrap", 25);  // no check: the type empties
  EXPECT_EQ(resources.CargoSize().Value(), 0);
}

TEST_F(ResourcesSystemTest, UnknownResourceIdsAreLoggedAndSkipped) {
  ResourcesSystem& resources = Start();
  // Begins after the start, so the count below covers just the calls in this test.
  LogCapture log;
  resources.PlayerCollectResources("Gold", 5);
  resources.DeductVaultResources("Gold", 5);
  resources.UpdateVaultResourceCapacity("Gold", 5, true);
  EXPECT_EQ(resources.GetVaultResources("Gold"), 0);
  EXPECT_FALSE(resources.GetIconAddress("Gold").has_value());
  EXPECT_EQ(resources.GetIconAddress("Goo"), "Icons/Goo");
  EXPECT_TRUE(collected.empty());
  // Five calls name Gold but four errors are expected, so an unknown id doesn't log in every
  // method.
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "ResourcesSystem.PlayerCollectResources: no resource with id Gold"));
  EXPECT_FALSE(level.File("inventory_limits").has_value());
}

// With true as the last argument the amount is also filled to the new limit, from 0 to 20 here.
// The limit is shared, so changing it through the vault also cuts the 30 Scrap the player collects
// to 20.
TEST_F(ResourcesSystemTest, CapacityChangesApplyToBothInventoriesAndAreSaved) {
  ResourcesSystem& resources = Start();
  resources.UpdateVaultResourceCapacity("Scrap", 20, true);
  EXPECT_EQ(resources.GetVaultResources("Scrap"), 20);
  resources.PlayerCollectResources("Scrap", 30);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Scrap"), 20);
  // One change writes the limits of all types, in table order, including those that still have
  // their table value.
  EXPECT_EQ(level.File("inventory_limits"),
            R"({"items":[{"objectType":"Scrap","amount":20},{"objectType":"Goo","amount":-1},)"
            R"({"objectType":"Fuel","amount":50}]})");
  resources.UpdatePlayerResourceCapacity("Fuel", 80, true);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Fuel"), 80);
  EXPECT_EQ(resources.GetLimit("Fuel"), 80);
}

// The limit of 60 is saved while the player has collected 70 Scrap, so loading brings back 60 and
// the cargo size is 60 + 3 = 63. Goo is 10 + 7 = 17: with a saved vault the start amount isn't
// granted a second time.
TEST_F(ResourcesSystemTest, ReloadingRestoresInventoriesCargoSizeAndLimits) {
  {
    ResourcesSystem& resources = Start();
    resources.PlayerCollectResources("Scrap", 70);
    resources.PlayerCollectResources("Fuel", 3);
    resources.PlayerCollectResources("Goo", 7);
    resources.UpdateVaultResourceCapacity("Scrap", 60, false);
  }
  ResourcesSystem& resources = Start();
  EXPECT_EQ(Held(resources.PlayerResources()),
            (Entries{{"Scrap", 60}, {"Fuel", 3}}));  // clamped by the saved limit
  EXPECT_EQ(resources.CargoSize().Value(), 63);
  EXPECT_EQ(Held(resources.VaultResources()), (Entries{{"Goo", 17}}));
  EXPECT_EQ(resources.GetLimit("Scrap"), 60);
}

// The saved limits know only Scrap. Fuel takes 50 from the table instead of the 0 an unknown id
// has, which would leave no room for the 5 collected.
TEST_F(ResourcesSystemTest, ResourcesAddedAfterTheLimitsWereSavedGetTheirTableLimit) {
  level.Write("inventory_limits", R"({"items":[{"objectType":"Scrap","amount":80}]})");
  ResourcesSystem& resources = Start();
  EXPECT_EQ(resources.GetLimit("Scrap"), 80);
  EXPECT_EQ(resources.GetLimit("Fuel"), 50);
  resources.PlayerCollectResources("Fuel", 5);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Fuel"), 5);
}

// Text that can't be parsed doesn't stop the start: the vault begins with the table's 10 Goo, and
// a file under the same key with .corrupt added exists afterwards.
TEST_F(ResourcesSystemTest, AnUnreadableSaveStartsFromTheTableAndIsKeptAside) {
  level.Write("vault_resources", "{not json");
  LogCapture log;
  ResourcesSystem& resources = Start();
  EXPECT_EQ(Held(resources.VaultResources()), (Entries{{"Goo", 10}}));
  EXPECT_TRUE(level.File("vault_resources.corrupt").has_value());
}

}  // namespace
}  // namespace burrow
