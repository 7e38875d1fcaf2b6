// The spend zone in the default level: a saved price paid from the vault a fortieth a tick, shown
// counting down to a check mark, resumed where it stood after a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings_level.hpp"
#include "content/prefabs/building_prefabs.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/buildings/price_view.hpp"
#include "game/buildings/spend_zone_price_display.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy_views/test_spendable_entity.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

// Drives one spendable zone by hand inside the running default level and checks what it takes,
// shows and saves. A test places the zone, lets frames run so that it starts, puts Scrap in the
// vault, then calls Spend() once per tick; the results are read from the price model, the price
// view, the vault and the save record. Signals from the zone and its price model land in `filled`
// and `reports`. A restart destroys the engine with everything placed in it, so a zone has to be
// placed again before `zone` or `display` is used.
class SpendZoneTest : public ::testing::Test {
 protected:
  // A zone of the saved price `priceId`, started and with its price view on screen.
  TestSpendableEntity& PlaceZone(std::string priceId = "spend_test") {
    // The prefab starts with the next frame, so the id is set before any frame runs. The price
    // model is asked for its signal only after those frames.
    GameObject& go = level.Place(kSpendZoneAddress);
    zone = go.GetComponent<TestSpendableEntity>();
    zone->_priceId = std::move(priceId);
    display = go.GetComponent<SpendZonePriceDisplay>();
    zone->RequirementFilledSignal().Observe(Callback<void()>::Bind(this, [this] { ++filled; }));
    level.RunFor(0.1f);
    zone->PriceModel()->FractionFillFinishedSignal().Observe(
        Callback<void(const std::vector<InventoryEntry>&)>::Bind(
            this, [this](const std::vector<InventoryEntry>& totals) {
              for (const InventoryEntry& total : totals) reports.push_back(total.ToString());
            }));
    return *zone;
  }
  // The zone's saved price as the save system reads it now, one entry after another.
  std::string Saved() {
    // Looks up the fixed id "spend_test", whatever id PlaceZone was given.
    auto record = level.System<SaveSystem>().Deserialize<PriceSaveData>("Prices", "spend_test");
    if (!record) return "<none>";
    std::string text;
    for (const InventoryEntry& entry : record->currentPrice)
      text += (text.empty() ? "" : " ") + entry.ToString();
    return text;
  }
  // Fetched at each call: a reference kept across Restart() would belong to the engine that was
  // destroyed.
  ResourcesSystem& Resources() { return level.System<ResourcesSystem>(); }
  void Tick(int count) {
    // Pays without physics or the clock, so the number of ticks is exact and does not depend on
    // where the hero stands.
    for (int i = 0; i < count; ++i) zone->Spend();
  }
  // "amount" of the view's first entry, or "check" once it shows the check mark instead.
  std::string Shown() {
    // Each missing piece gives its own marker text, so a failed comparison tells how far the view
    // got.
    GameObject* view = display->View();
    if (view == nullptr) return "<no view>";
    UiElement* entries = view->GetComponent<PriceView>()->entryContainer.Get();
    if (entries == nullptr || entries->gameObject().transform().children().empty()) return "<no entry>";
    auto* entry =
        entries->gameObject().transform().children().front()->gameObject().GetComponent<PriceEntryView>();
    const bool amountShown = entry->amount.Get()->ActiveInHierarchy();
    const bool checkShown = entry->checkMark.Get()->ActiveInHierarchy();
    if (checkShown && !amountShown) return "check";
    if (!amountShown) return "<nothing>";
    // If the amount and the check mark are both on, the text becomes for example "925+check",
    // which matches neither expected state.
    return entry->amount.Get()->GetComponent<TextLabel>()->Text() + (checkShown ? "+check" : "");
  }

  test::BuildingsLevel level;
  // Both point into the current run and are stale after a restart until they are set again.
  TestSpendableEntity* zone = nullptr;
  SpendZonePriceDisplay* display = nullptr;
  // Counts over all zones a test places; a restart does not reset it.
  int filled = 0;
  std::vector<std::string> reports;
};

TEST_F(SpendZoneTest, AThousandScrapIsPaidTwentyFiveATickInFortyTicks) {
  ASSERT_TRUE(level.IsLoaded());
  PlaceZone();
  Resources().AddVaultResources(InventoryEntry("Scrap", 5000));
  // Read after the deposit and compared by difference, so Scrap the level itself starts with does
  // not matter.
  const int32_t before = Resources().GetVaultResources("Scrap");
  EXPECT_EQ(Shown(), "1000");

  Tick(3);
  zone->OnSpendStop();  // the hero leaves
  // Three ticks of 25 arrive as one report of 75, not as three reports.
  EXPECT_EQ(reports, std::vector<std::string>{"[InventoryEntry type=Scrap, amount=75]"});
  EXPECT_EQ(Shown(), "925");
  EXPECT_EQ(Saved(), "[InventoryEntry type=Scrap, amount=925]");

  LogCapture log;
  // With the first three ticks this makes 39, or 975 Scrap paid: 25 are still owed, so the zone
  // must not count as filled until the next tick.
  Tick(36);
  EXPECT_EQ(filled, 0);
  Tick(1);
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), before - 1000);
  EXPECT_EQ(Shown(), "check");
  // The whole list is compared, so a second "Purchased!" or any other info message since the
  // capture began fails the test.
  EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"Purchased!"});
}

TEST_F(SpendZoneTest, ARestartKeepsWhatWasPaid) {
  PlaceZone();
  Resources().AddVaultResources(InventoryEntry("Scrap", 5000));
  Tick(3);
  zone->OnSpendStop();
  const int32_t vaultAfterPaying = Resources().GetVaultResources("Scrap");
  level.Restart();
  // Quitting has written the record by now, and no zone is placed yet in the new run that could
  // have changed it.
  EXPECT_EQ(level.File("Prices_spend_test"),
            R"({"id":"spend_test","currentPrice":[{"_objectType":"Scrap","_amount":925}]})");

  PlaceZone();
  EXPECT_EQ(zone->PriceModel()->GetAmountRequired("Scrap"), 925);
  EXPECT_EQ(Shown(), "925");
  // The vault comes back as it was left, and resuming the price charges nothing by itself.
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), vaultAfterPaying);
  // 925 / 25 = 37: the tick stays a fortieth of the full 1000. A fortieth of the remaining 925
  // would be about 23 and leave the price unfilled here.
  Tick(37);
  EXPECT_EQ(filled, 1);
}

// An empty id gives the price nothing to be saved under: the 75 paid are forgotten, and no record
// turns up under the id the other tests use.
TEST_F(SpendZoneTest, WithoutAnIdThePriceStartsOverAfterARestart) {
  PlaceZone("");
  Resources().AddVaultResources(InventoryEntry("Scrap", 5000));
  Tick(3);
  level.Restart();
  PlaceZone("");
  EXPECT_EQ(zone->PriceModel()->GetAmountRequired("Scrap"), 1000);
  EXPECT_EQ(level.File("Prices_spend_test"), std::nullopt);
}

TEST_F(SpendZoneTest, ASavedResourceThePriceNoLongerListsIsDroppedWithAWarning) {
  struct Case {
    std::string name;
    std::string saved;
    int32_t scrapLeft;
  };
  // Scrap keeps its saved 400 when it is listed beside the unknown Bolts; when Bolts stand alone,
  // Scrap has no saved amount and starts at the full 1000.
  const std::vector<Case> cases = {
      {"beside Scrap", R"([{"_objectType":"Bolts","_amount":5},{"_objectType":"Scrap","_amount":400}])", 400},
      {"alone", R"([{"_objectType":"Bolts","_amount":5}])", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is written between the two runs: after the old level has saved, so that save
    // cannot overwrite it, and before the new level loads. In the second case this also replaces
    // what the first case's zone left behind.
    level.Restart(
        [&] { level.Write("Prices_spend_test", R"({"id":"spend_test","currentPrice":)" + c.saved + "}"); });
    LogCapture log;
    PlaceZone();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "saved price 'spend_test' holds Bolts"));
    EXPECT_EQ(zone->PriceModel()->ItemsRequired(), std::vector<std::string>{"Scrap"});
    EXPECT_EQ(zone->PriceModel()->GetAmountRequired("Scrap"), c.scrapLeft);
    // The record is already rid of Bolts before any payment is made.
    EXPECT_EQ(Saved(), "[InventoryEntry type=Scrap, amount=" + std::to_string(c.scrapLeft) + "]");
    // The zone pays again rather than stalling on what no vault can give.
    Resources().AddVaultResources(InventoryEntry("Scrap", 100));
    zone->Spend();
    EXPECT_EQ(zone->PriceModel()->GetAmountRequired("Scrap"), c.scrapLeft - 25);
  }
}

TEST_F(SpendZoneTest, StandingInTheZonePaysItOffAndTheZoneLetsGo) {
  // The vault is filled before the zone exists, because the hero stands in it from the start and
  // it begins to take payment by itself.
  Resources().AddVaultResources(InventoryEntry("Scrap", 5000));
  const int32_t before = Resources().GetVaultResources("Scrap");
  GameObject& go = level.Place(kSpendZoneAddress);
  // Dropped where the hero stands: he is inside from the first physics step.
  go.transform().setPosition(level.System<HeroesSystem>().HeroPosition());
  zone = go.GetComponent<TestSpendableEntity>();
  LogCapture log;
  level.RunFor(3.0f);  // some thirty steps of the zone: not yet paid
  // Thirty steps of 25 would be 750 paid and 250 left; the bounds only ask that payment has begun
  // and not ended, so a step more or less does not matter.
  EXPECT_GT(zone->PriceModel()->GetAmountRequired("Scrap"), 0);
  EXPECT_LT(zone->PriceModel()->GetAmountRequired("Scrap"), 1000);
  level.RunFor(3.0f);  // forty steps of a tenth of a second each, and some
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), before - 1000);
  EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"Purchased!"});
  // Another second would be ten more steps, or 250 Scrap, if the zone went on charging after the
  // price was paid.
  level.RunFor(1.0f);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), before - 1000);
}

TEST_F(SpendZoneTest, AMissingPriceViewIsNamedAndTheZoneStillTakesPayment) {
  GameObject& go = level.Place(kSpendZoneAddress);
  // Set before the first frame, when the display has not started; PlaceZone would have run frames
  // with the prefab's own template.
  go.GetComponent<SpendZonePriceDisplay>()->_priceViewTemplate = "UI/NoSuchPrice";
  zone = go.GetComponent<TestSpendableEntity>();
  display = go.GetComponent<SpendZonePriceDisplay>();
  LogCapture log;
  level.RunFor(0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/NoSuchPrice"));
  EXPECT_EQ(display->View(), nullptr);
  Resources().AddVaultResources(InventoryEntry("Scrap", 100));
  // One tick still takes 25 of the 1000, so payment does not depend on there being a view.
  zone->Spend();
  EXPECT_EQ(zone->PriceModel()->GetAmountRequired("Scrap"), 975);
}

}  // namespace
}  // namespace burrow
