/*
 * Checks how a price is paid off in small steps, first on a PriceFillModel alone and then through
 * PricesSystem with real save files. A tick reads what an inventory holds, lowers the remaining
 * price and announces the fraction; taking that fraction out of the inventory is left to whoever
 * observes the signal. Reports add up the fractions since the last report, and come when the payer
 * leaves or the price is complete. The system's part is to hand out one model per id and to write
 * its remainder to disk when it changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/basic_inventory_model.hpp"
#include "game/economy/price_fill_model.hpp"
#include "game/economy/prices_system.hpp"
#include "saved_level.hpp"

namespace burrow {
namespace {

using Entries = std::vector<InventoryEntry>;

// A vault paid from by every fraction the model announces, as the spend zone does, and a log of
// the model's events in the order they come.
class SpendZone {
 public:
  // The callbacks capture this, so the model must not fire once the zone is gone. Tests declare
  // the zone after the model and tick it only while both exist. Observing fires nothing by itself,
  // so events starts empty.
  SpendZone(PriceFillModel& model, Entries held) : model(model), vault(nullptr, held) {
    model.FractionFilledSignal().Observe(
        Callback<void(const InventoryEntry&)>::Bind(this, [this](const InventoryEntry& fraction) {
          // The event is logged before the vault is changed, and this Spend is the one place where
          // the vault loses the paid amount.
          events.push_back("fraction " + fraction.ObjectType() + " " + std::to_string(fraction.Amount()));
          vault.Spend(fraction);
        }));
    model.FractionFillFinishedSignal().Observe(Callback<void(const std::vector<InventoryEntry>&)>::Bind(
        this, [this](const std::vector<InventoryEntry>& totals) {
          std::string text = "report";
          for (const InventoryEntry& total : totals)
            text += " " + total.ObjectType() + " " + std::to_string(total.Amount());
          events.push_back(text);
        }));
    model.PriceFilledSignal().Observe(Callback<void()>::Bind(this, [this] { events.push_back("filled"); }));
    model.Observe(Callback<void(const IPriceFillModel&)>::Bind(
        this, [this](const IPriceFillModel&) { events.push_back("model"); }));
  }

  void Tick() { model.FillPriceFromInventory(vault); }
  // Ticks until the price is paid (at most `limit` ticks); returns the steps paid.
  std::vector<int32_t> PayAll(int limit = 1000) {
    // The limit ends the loop when the vault runs dry or a tick pays nothing, as the price would
    // then never complete. Steps are measured as the drop in Scrap, so other types would show as
    // 0.
    std::vector<int32_t> steps;
    for (int i = 0; i < limit && !model.ItemsRequired().empty(); ++i) {
      const int32_t before = vault.GetAmount("Scrap");
      Tick();
      steps.push_back(before - vault.GetAmount("Scrap"));
    }
    return steps;
  }

  PriceFillModel& model;
  BasicInventoryModel vault;
  std::vector<std::string> events;
};

// One price in Scrap with the expected first step, number of ticks and final step, which is
// smaller when the price doesn't divide evenly.
struct TickCase {
  int32_t price;
  int32_t step;
  size_t ticks;
  int32_t lastStep;
};

TEST(PriceFillModelTest, EachTickPaysAFortiethOfTheFullPriceRoundedUp) {
  // For 41 the step is 41 / 40 rounded up, so 2: twenty ticks pay 40 and the 21st pays the last 1.
  // Below 40 the step stays at 1, so a price of 10 takes 10 ticks rather than 40.
  const TickCase cases[] = {{1000, 25, 40, 25}, {41, 2, 21, 1}, {10, 1, 10, 1}, {1, 1, 1, 1}};
  for (const TickCase& c : cases) {
    const InventoryEntry price[] = {{"Scrap", c.price}};
    PriceFillModel model(price);
    SpendZone zone(model, {{"Scrap", 5000}});
    const std::vector<int32_t> steps = zone.PayAll();
    ASSERT_EQ(steps.size(), c.ticks) << c.price;
    EXPECT_EQ(steps.front(), c.step) << c.price;
    EXPECT_EQ(steps.back(), c.lastStep) << c.price;
    EXPECT_EQ(zone.vault.GetAmount("Scrap"), 5000 - c.price) << c.price;
  }
}

// The step for 1000 would be 25, but 7 are held, so 7 are paid and 993 remain.
TEST(PriceFillModelTest, ATickPaysNoMoreThanTheVaultHolds) {
  const InventoryEntry price[] = {{"Scrap", 1000}};
  PriceFillModel model(price);
  SpendZone zone(model, {{"Scrap", 7}});
  zone.Tick();
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 993);
  zone.events.clear();
  zone.Tick();  // nothing held: nothing paid, nothing fired
  EXPECT_TRUE(zone.events.empty());
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 993);
}

// One tick pays one type. With no Scrap held, Goo pays 40 / 40 = 1; once Scrap arrives it comes
// first again and pays 100 / 40 rounded up, 3, leaving Goo at 39.
TEST(PriceFillModelTest, TypesArePaidInOrderSkippingWhatIsNotHeld) {
  const InventoryEntry price[] = {{"Scrap", 100}, {"Goo", 40}};
  PriceFillModel model(price);
  SpendZone zone(model, {{"Goo", 100}});
  zone.Tick();
  EXPECT_EQ(zone.events.front(), "fraction Goo 1");
  zone.vault.Receive({"Scrap", 50});
  zone.events.clear();
  zone.Tick();
  EXPECT_EQ(zone.events.front(), "fraction Scrap 3");
  EXPECT_EQ(model.GetAmountRequired("Goo"), 39);
}

// Three ticks of 25 make the reported 75. Reporting also resets the sum, so a second call straight
// after has nothing to tell and stays silent.
TEST(PriceFillModelTest, LeavingTheZoneReportsWhatWasPaidSinceTheLastReport) {
  const InventoryEntry price[] = {{"Scrap", 1000}};
  PriceFillModel model(price);
  SpendZone zone(model, {{"Scrap", 5000}});
  for (int i = 0; i < 3; ++i) zone.Tick();
  zone.events.clear();
  model.FinishSpendFraction();
  EXPECT_EQ(zone.events, (std::vector<std::string>{"report Scrap 75"}));
  zone.events.clear();
  model.FinishSpendFraction();
  EXPECT_TRUE(zone.events.empty());
}

TEST(PriceFillModelTest, CompletionFiresTheLastFractionTheReportTheFilledSignalThenTheModel) {
  const InventoryEntry price[] = {{"Scrap", 2}};
  PriceFillModel model(price);
  SpendZone zone(model, {{"Scrap", 10}});
  zone.Tick();
  zone.events.clear();
  zone.Tick();
  // The report says 2, not 1, because no report came after the first tick. The model event is
  // last, so its observers see a price that is already complete.
  EXPECT_EQ(zone.events, (std::vector<std::string>{"fraction Scrap 1", "report Scrap 2", "filled", "model"}));
  EXPECT_TRUE(model.ItemsRequired().empty());
  zone.events.clear();
  zone.Tick();  // paid stays paid
  EXPECT_TRUE(zone.events.empty());
}

// The order of the passed list decides, not the order of the price: Key is not in the price, so
// Goo goes 2, 1, 0 before the third call takes Scrap from 3 to 2. A fully paid type disappears
// from ItemsRequired.
TEST(PriceFillModelTest, FillPricePaysOneUnitOfTheFirstListedTypeStillRemaining) {
  const InventoryEntry price[] = {{"Scrap", 3}, {"Goo", 2}};
  PriceFillModel model(price);
  SpendZone zone(model, {});
  const std::string available[] = {"Key", "Goo", "Scrap"};
  model.FillPrice(available);
  EXPECT_EQ(zone.events, (std::vector<std::string>{"model"}));  // no fraction event
  EXPECT_EQ(model.GetAmountRequired("Goo"), 1);
  model.FillPrice(available);
  model.FillPrice(available);
  EXPECT_EQ(model.ItemsRequired(), (std::vector<std::string>{"Scrap"}));
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 2);
  EXPECT_EQ(model.SpendRateRequirement(), (Entries{{"Scrap", 1}}));
}

// What was already paid stays paid: 400 + 1200 - 1000 = 600 remain for Scrap, while Goo is new and
// is owed in full. The full price is replaced even when a remainder is left alone.
TEST(PriceFillModelTest, ANewPriceMovesTheRemainderByTheDifference) {
  const InventoryEntry price[] = {{"Scrap", 1000}};
  PriceSaveData record{"gate", {{"Scrap", 400}}};
  PriceFillModel model("gate", price, record);
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 400);

  const InventoryEntry dearer[] = {{"Scrap", 1200}, {"Goo", 30}};
  model.UpdatePrice(dearer);
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 600);
  EXPECT_EQ(model.GetAmountRequired("Goo"), 30);
  const InventoryEntry cheaper[] = {{"Scrap", 100}};
  model.UpdatePrice(cheaper);  // 600 + 100 - 1200 is not above 0: left as it was
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 600);
  EXPECT_EQ(model.FullPrice(), (Entries{{"Scrap", 100}}));
}

// A record with an empty price means everything was paid, and it is treated like no record at all:
// the full 1000 is due again. A partly paid record keeps its 400.
TEST(PriceFillModelTest, SavedRemaindersResumeAndPaidRecordsStartAgain) {
  const InventoryEntry price[] = {{"Scrap", 1000}};
  PriceFillModel resumed("zone", price, PriceSaveData{"zone", {{"Scrap", 400}}});
  EXPECT_EQ(resumed.GetAmountRequired("Scrap"), 400);
  PriceFillModel paid("zone", price, PriceSaveData{"zone", {}});
  EXPECT_EQ(paid.GetAmountRequired("Scrap"), 1000);
  PriceFillModel fresh("zone", price, std::nullopt);
  EXPECT_EQ(fresh.GetSaveData().currentPrice, (Entries{{"Scrap", 1000}}));
  EXPECT_EQ(fresh.GetSaveData().id, "zone");
}

// Old comes from the saved record but has no share in the full price, so its step is 0. It is
// still the first type held, and the tick ends with it before Scrap gets a turn.
TEST(PriceFillModelTest, ATypeOutsideTheFullPriceStallsTheTypesAfterIt) {
  const InventoryEntry price[] = {{"Scrap", 100}};
  PriceFillModel model("zone", price, PriceSaveData{"zone", {{"Old", 5}, {"Scrap", 100}}});
  SpendZone zone(model, {{"Old", 10}, {"Scrap", 100}});
  zone.events.clear();
  zone.Tick();
  EXPECT_EQ(zone.events, (std::vector<std::string>{"fraction Old 0", "model"}));
  EXPECT_EQ(model.GetAmountRequired("Scrap"), 100);
}

class PricesSystemTest : public ::testing::Test {
 protected:
  // Starting again destroys the previous context, so references to an earlier system or its models
  // must not be used afterwards.
  PricesSystem& Start() {
    level.Start(std::make_unique<PricesSystem>());
    return level.Get<PricesSystem>();
  }
  test::SavedLevel level;
  const InventoryEntry price[1] = {{"Scrap", 1000}};
};

TEST_F(PricesSystemTest, SavedModelsAreMadeOnceAndSavedOnEveryChange) {
  PricesSystem& prices = Start();
  PriceFillModel& model = prices.GetModel("bridge", price);
  const InventoryEntry other[] = {{"Goo", 1}};
  // The id alone picks the model; the price passed on a later call is ignored.
  EXPECT_EQ(&prices.GetModel("bridge", other), &model);
  EXPECT_EQ(model.FullPrice(), (Entries{{"Scrap", 1000}}));
  // Creating a model writes nothing. The file appears with the first payment, which leaves 1000 -
  // 25 = 975.
  EXPECT_FALSE(level.File("Prices_bridge").has_value());

  BasicInventoryModel vault(nullptr, Entries{{"Scrap", 5000}});
  model.FillPriceFromInventory(vault);
  EXPECT_EQ(level.File("Prices_bridge"),
            R"({"id":"bridge","currentPrice":[{"_objectType":"Scrap","_amount":975}]})");

  PriceFillModel& unsaved = prices.GetUnsavedModel(price);
  unsaved.FillPriceFromInventory(vault);
  EXPECT_NE(&unsaved, &model);
  EXPECT_FALSE(unsaved.Id().has_value());
}

TEST_F(PricesSystemTest, AReloadResumesWhereThePlayerLeft) {
  {
    PriceFillModel& model = Start().GetModel("bridge", price);
    BasicInventoryModel vault(nullptr, Entries{{"Scrap", 5000}});
    // Nothing spends from this vault, so it keeps 5000 while the model falls by 4 * 25 to 900, the
    // remainder the second start has to find.
    for (int i = 0; i < 4; ++i) model.FillPriceFromInventory(vault);
  }
  EXPECT_EQ(Start().GetModel("bridge", price).GetAmountRequired("Scrap"), 900);
}

}  // namespace
}  // namespace burrow
