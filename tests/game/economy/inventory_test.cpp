/*
 * Tests the inventory model and the adapter that reads reward bundles from a CSV table. A model is
 * built from optional limits and start entries, then changed through Receive and Spend, and the
 * tests compare its amounts, its list of present types and the notifications that InventoryProbe
 * recorded. Limits are passed by pointer and stay with the test, so a later change to them reaches
 * the model. The adapter tests register CSV text under an address, load it and unregister it
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "engine/log/log_capture.hpp"
#include "game/economy/basic_inventory_model.hpp"
#include "game/economy/inventory_entry_config_adapter.hpp"

namespace burrow {
namespace {

using Amounts = std::vector<std::pair<std::string, int32_t>>;

// Records every notification an inventory sends: per type and as a whole.
struct InventoryProbe {
  // Both callbacks capture this, so a probe must not be copied or moved and has to live as long as
  // the inventory can still notify.
  explicit InventoryProbe(BasicInventoryModel& inventory, const std::string& type) : inventory(inventory) {
    inventory.Observe(type, IBasicInventoryModel::OnAmountChanged::Bind(
                                this, [this](const std::string& t, const int32_t& amount) {
                                  perType.emplace_back(t, amount);
                                }));
    inventory.Observe(Callback<void(const IBasicInventoryModel&)>::Bind(
        this, [this](const IBasicInventoryModel&) { ++whole; }));
  }
  BasicInventoryModel& inventory;
  // Type and new amount in the order they arrived, so a test can compare both the values and the
  // number of notifications.
  Amounts perType;
  int whole = 0;
};

TEST(InventoryEntryTest, ComparesPrintsAndHashesByTypeAndAmount) {
  const InventoryEntry scrap("Scrap", 10);
  EXPECT_EQ(scrap, InventoryEntry("Scrap", 10));
  EXPECT_NE(scrap, InventoryEntry("Scrap", 11));
  EXPECT_NE(scrap, InventoryEntry("Goo", 10));
  EXPECT_EQ(scrap.ToString(), "[InventoryEntry type=Scrap, amount=10]");
  // Three entries go in and two remain, because equal entries must also hash alike to be found as
  // duplicates.
  const std::unordered_set<InventoryEntry> set = {scrap, InventoryEntry("Scrap", 10),
                                                  InventoryEntry("Goo", 10)};
  EXPECT_EQ(set.size(), 2u);
  const InventoryEntry copy(scrap);
  EXPECT_EQ(copy, scrap);
  EXPECT_EQ(InventoryEntry().Amount(), 0);
}

TEST(BasicInventoryModelTest, LimitsClampReceivingAndDecideWhatFits) {
  InventoryLimits limits;
  limits.Set("Scrap", 100);
  limits.Set("Goo", InventoryLimits::UNLIMITED);
  const InventoryEntry start[] = {{"Scrap", 95}};
  BasicInventoryModel inventory(&limits, start);

  // 95 + 10 would pass the limit of 100, while 95 + 5 reaches it exactly and still fits.
  EXPECT_FALSE(inventory.CanFit({"Scrap", 10}));
  EXPECT_TRUE(inventory.CanFit({"Scrap", 5}));
  // Receive does not refuse what CanFit denies: it fills up to 100, and the other 5 are lost.
  inventory.Receive({"Scrap", 10});
  EXPECT_EQ(inventory.GetAmount("Scrap"), 100);

  EXPECT_TRUE(inventory.CanFit({"Goo", 2'000'000'000}));
  inventory.Receive({"Goo", 2'000'000'000});
  // The sum would be 4,000,000,000, beyond the 2,147,483,647 that an int32_t can hold, so being
  // unlimited does not remove this last bound.
  inventory.Receive({"Goo", 2'000'000'000});
  EXPECT_EQ(inventory.GetAmount("Goo"), INT32_MAX);  // saturates rather than wrapping

  limits.Set("Scrap", 150);  // the owner's change applies to the next operation
  // 100 + 80 is cut to the new limit of 150, with no call to tell the model that the limit
  // changed.
  inventory.Receive({"Scrap", 80});
  EXPECT_EQ(inventory.GetAmount("Scrap"), 150);
  EXPECT_EQ(inventory.GetLimit("Scrap"), 150);
}

TEST(BasicInventoryModelTest, WithoutLimitsEverythingFits) {
  BasicInventoryModel inventory;
  // Having no limits at all reads as -1, unlike the 0 for a type that is missing from limits that
  // are present.
  EXPECT_EQ(inventory.GetLimit("Anything"), -1);
  EXPECT_TRUE(inventory.CanFit({"Anything", 1'000'000}));
  inventory.Receive({"Anything", 1'000'000});
  EXPECT_EQ(inventory.GetAmount("Anything"), 1'000'000);
}

TEST(BasicInventoryModelTest, ATypeMissingFromPresentLimitsIsRefused) {
  LogCapture log;
  InventoryLimits limits;
  limits.Set("Scrap", 10);
  BasicInventoryModel inventory(&limits);
  EXPECT_EQ(inventory.GetLimit("Goo"), 0);
  EXPECT_FALSE(inventory.CanFit({"Goo", 1}));
  // With a limit of 0 nothing is taken in, the type does not become present, and an error names
  // it.
  inventory.Receive({"Goo", 5});
  EXPECT_EQ(inventory.GetAmount("Goo"), 0);
  EXPECT_TRUE(inventory.AvailableItems().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no limit for Goo"));
}

struct SpendCase {
  int32_t spent;
  int32_t left;
};

TEST(BasicInventoryModelTest, SpendingRemovesTheTypeOnceNothingIsLeft) {
  // Covers an exact spend, an overspend and a partial one. Spending 7 of 5 leaves 0, not -2.
  for (const SpendCase c : {SpendCase{5, 0}, SpendCase{7, 0}, SpendCase{2, 3}}) {
    const InventoryEntry start[] = {{"Scrap", 5}, {"Goo", 1}};
    BasicInventoryModel inventory(nullptr, start);
    InventoryProbe probe(inventory, "Scrap");
    inventory.Spend({"Scrap", c.spent});
    EXPECT_EQ(inventory.GetAmount("Scrap"), c.left) << c.spent;
    // One spend gives one notification per type with the amount that is left, 0 included, even
    // though the type is then gone.
    EXPECT_EQ(probe.perType, (Amounts{{"Scrap", c.left}})) << c.spent;
    EXPECT_EQ(probe.whole, 1);
    // Removing Scrap leaves Goo in place, and a partial spend keeps the original order.
    const std::vector<std::string> expected =
        c.left == 0 ? std::vector<std::string>{"Goo"} : std::vector<std::string>{"Scrap", "Goo"};
    EXPECT_EQ(inventory.AvailableItems(), expected) << c.spent;
  }
}

TEST(BasicInventoryModelTest, SpendingWhatIsNotHeldChangesNothing) {
  BasicInventoryModel inventory;
  InventoryProbe probe(inventory, "Key");
  // A type that is not held is skipped without a notification, so observers do not react to a
  // spend that had no effect.
  inventory.Spend({"Key", 1});
  EXPECT_TRUE(probe.perType.empty());
  EXPECT_EQ(probe.whole, 0);
}

TEST(BasicInventoryModelTest, ReceivingNothingStillNotifies) {
  const InventoryEntry start[] = {{"Scrap", 5}};
  BasicInventoryModel inventory(nullptr, start);
  InventoryProbe probe(inventory, "Scrap");  // construction notified nobody
  // The amount stays at 5, yet both kinds of observer are told once.
  inventory.Receive({"Scrap", 0});
  EXPECT_EQ(probe.perType, (Amounts{{"Scrap", 5}}));
  EXPECT_EQ(probe.whole, 1);
  inventory.Receive({"Fresh", 0});  // a zero amount makes the type present
  EXPECT_EQ(inventory.AvailableItems(), (std::vector<std::string>{"Scrap", "Fresh"}));
  // A negative amount is added as it is: 0 + -3 gives -3.
  inventory.Receive({"Fresh", -3});
  EXPECT_EQ(inventory.GetAmount("Fresh"), -3);
}

TEST(BasicInventoryModelTest, AffordsPricesEntryByEntry) {
  const InventoryEntry start[] = {{"Scrap", 100}, {"Goo", 10}};
  BasicInventoryModel inventory(nullptr, start);
  // The Scrap part is covered exactly, but 50 Goo are asked for and 10 held, so the whole price
  // fails while one entry of it can be paid.
  const InventoryEntry both[] = {{"Scrap", 100}, {"Goo", 50}};
  const InventoryEntry cheap[] = {{"Scrap", 100}, {"Goo", 10}};
  // An empty price is affordable, yet it has no entry that could be afforded, so the two questions
  // give opposite answers.
  EXPECT_TRUE(inventory.CanAfford(std::span<const InventoryEntry>{}));
  EXPECT_FALSE(inventory.CanAffordAny(std::span<const InventoryEntry>{}));
  EXPECT_FALSE(inventory.CanAfford(both));
  EXPECT_TRUE(inventory.CanAffordAny(both));
  EXPECT_TRUE(inventory.CanAfford(cheap));
  EXPECT_TRUE(inventory.CanAfford("Scrap", 100));
  EXPECT_FALSE(inventory.CanAfford(InventoryEntry("Scrap", 101)));
  // A zero price needs no stock, even of a type the inventory has not seen.
  EXPECT_TRUE(inventory.CanAfford("Nothing", 0));
}

TEST(BasicInventoryModelTest, SaveDataReloadsIntoAnEqualInventory) {
  BasicInventoryModel empty;
  EXPECT_TRUE(empty.GetSaveData().empty());

  const InventoryEntry start[] = {{"Goo", 3}, {"Scrap", 40}};
  BasicInventoryModel inventory(nullptr, start);
  const std::vector<InventoryEntrySaveData> saved = inventory.GetSaveData();
  EXPECT_EQ(saved, (std::vector<InventoryEntrySaveData>{{"Goo", 3}, {"Scrap", 40}}));
  std::vector<InventoryEntry> entries;
  // Turns the save records back into start entries; the reloaded inventory has to match in order
  // as well as in amounts.
  for (const auto& record : saved) entries.emplace_back(record.objectType, record.amount);
  BasicInventoryModel reloaded(nullptr, entries);
  EXPECT_EQ(reloaded.Entries(), inventory.Entries());
}

TEST(BasicInventoryModelTest, DestroyingDropsEveryObserver) {
  BasicInventoryModel inventory;
  InventoryProbe probe(inventory, "Scrap");
  inventory.Destroy();
  EXPECT_EQ(inventory.Count(), 0u);
}

TEST(InventoryEntryConfigAdapterTest, ReadsBundlesInTableOrder) {
  // The two level_2 rows are split by a level_3 row, so a bundle must be gathered from rows that
  // do not stand together.
  TextAssets::Register("test/rewards.csv", "id,type,amount\nlevel_2,Goo,20\nlevel_3,Goo,30\nlevel_2,Scrap,5");
  const std::optional<InventoryEntryConfigAdapter> adapter =
      InventoryEntryConfigAdapter::Load("test/rewards.csv");
  // Unregistered before the first assertion, so a failure leaves nothing behind for other tests.
  // The adapter answers from its own rows after that.
  TextAssets::Unregister("test/rewards.csv");
  ASSERT_TRUE(adapter.has_value());
  EXPECT_EQ(adapter->GetInventoryEntry("level_2"), (std::vector<InventoryEntry>{{"Goo", 20}, {"Scrap", 5}}));
  // An unknown or empty id gives an empty bundle, not a failure.
  EXPECT_TRUE(adapter->GetInventoryEntry("level_9").empty());
  EXPECT_TRUE(adapter->GetInventoryEntry("").empty());
}

TEST(InventoryEntryConfigAdapterTest, AnEmptyAddressHoldsNoTableAndABrokenOneFails) {
  // No address means no table was wanted: loading succeeds with an adapter that answers with empty
  // bundles. An empty optional is kept for tables that were asked for and could not be read.
  const std::optional<InventoryEntryConfigAdapter> none = InventoryEntryConfigAdapter::Load("");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->HasTable());
  EXPECT_TRUE(none->GetInventoryEntry("level_2").empty());

  LogCapture log;
  EXPECT_FALSE(InventoryEntryConfigAdapter::Load("test/missing_rewards.csv").has_value());
  // The word lots does not parse as the integer amount, so the whole load fails instead of
  // dropping the row.
  TextAssets::Register("test/bad_rewards.csv", "id,type,amount\nlevel_2,Goo,lots");
  EXPECT_FALSE(InventoryEntryConfigAdapter::Load("test/bad_rewards.csv").has_value());
  TextAssets::Unregister("test/bad_rewards.csv");
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace burrow
