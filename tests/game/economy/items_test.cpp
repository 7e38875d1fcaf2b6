/*
 * Tests items from two sides: the system that collects, uses and saves them, and the object that
 * applies the effect of one item. The first fixture runs an ItemSystem in a saved level and
 * records its signals, so tests can compare inventory, signals and the text of the save file. The
 * second runs a ResourcesSystem and passes it to ItemObject, which is initialized from a config
 * entry before ApplyItem pays resources, creates projectiles or logs an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/economy/item_object.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "saved_level.hpp"

namespace burrow {
namespace {

using Entries = std::vector<InventoryEntry>;

// The lower-case generic is deliberate, as type names are matched without regard to case. The true
// on scrap_cache marks it as instant, and its parameters still carry their CSV quoting.
ConfigTable<ItemConfigEntry> Items() {
  return ConfigTable(std::vector<ItemConfigEntry>{
      {"rusty_key", "Key"},
      {"crystal", "generic"},
      {"scrap_cache", "Resource", true, R"("{""resourceType"":""Scrap"",""amount"":100}")"},
  });
}

class ItemSystemTest : public ::testing::Test {
 protected:
  // Puts a new system into the level and observes it afresh, so references from an earlier call
  // must not be used any more. The recorded entries and the change count carry over.
  ItemSystem& Start() {
    level.Start(std::make_unique<ItemSystem>(Items()));
    ItemSystem& items = level.Get<ItemSystem>();
    items.ItemCollectedSignal().Observe(Callback<void(const InventoryEntry&)>::Bind(
        this, [this](const InventoryEntry& entry) { collected.push_back(entry); }));
    items.PlayerInventory().Observe(Callback<void(const IBasicInventoryModel&)>::Bind(
        this, [this](const IBasicInventoryModel&) { ++changes; }));
    return items;
  }

  test::SavedLevel level;
  Entries collected;
  int changes = 0;
};

TEST_F(ItemSystemTest, CollectingAddsUpAndSignalsEachCollection) {
  ItemSystem& items = Start();
  EXPECT_FALSE(level.File("player_items").has_value());  // nothing saved at start
  items.PlayerCollectItem("crystal", 1);
  items.PlayerCollectItem("crystal", 2);
  // An item without a config row is still collected, signalled and saved.
  items.PlayerCollectItem("not_in_the_table", 1);
  EXPECT_EQ(items.PlayerInventory().GetAmount("crystal"), 3);
  EXPECT_EQ(collected, (Entries{{"crystal", 1}, {"crystal", 2}, {"not_in_the_table", 1}}));
  // The save holds the totals, 1 + 2 = 3 crystals, in the order the items were first collected,
  // while the signals above list the single collections.
  EXPECT_EQ(
      level.File("player_items"),
      R"({"items":[{"objectType":"crystal","amount":3},{"objectType":"not_in_the_table","amount":1}]})");
}

TEST_F(ItemSystemTest, AnInstantItemCountsAsCollectedButLeavesNoTrace) {
  ItemSystem& items = Start();
  // An instant item is collected and one of it is used up at once. With 1 collected, 1 - 1 = 0
  // removes the type; with 3 collected below, 2 remain.
  items.CollectFromLoot("scrap_cache", 1);
  EXPECT_EQ(collected, (Entries{{"scrap_cache", 1}}));
  EXPECT_TRUE(items.PlayerInventory().AvailableItems().empty());
  items.CollectFromLoot("rusty_key", 1);  // not instant: kept
  EXPECT_EQ(items.PlayerInventory().GetAmount("rusty_key"), 1);
  items.CollectFromLoot("scrap_cache", 3);
  EXPECT_EQ(items.PlayerInventory().GetAmount("scrap_cache"), 2);
}

TEST_F(ItemSystemTest, UsingRemovesWhatRunsOutAndIgnoresWhatIsNotHeld) {
  ItemSystem& items = Start();
  items.PlayerCollectItem("rusty_key", 2);
  // Using 5 of 2 takes what is there and drops the type instead of going negative.
  items.UsePlayerItem("rusty_key", 5);
  EXPECT_EQ(items.PlayerInventory().GetAmount("rusty_key"), 0);
  EXPECT_TRUE(items.PlayerInventory().AvailableItems().empty());
  // Snapshots of the change count and the save file, to show that using an item that is not held
  // touches neither.
  const int before = changes;
  const std::optional<std::string> saved = level.File("player_items");
  items.UsePlayerItem("crystal", 1);
  EXPECT_EQ(changes, before);
  EXPECT_EQ(level.File("player_items"), saved);
}

TEST_F(ItemSystemTest, TheInventoryComesBackAfterARestart) {
  {
    // The block ends this reference before the second Start replaces the system it points to.
    ItemSystem& items = Start();
    items.PlayerCollectItem("rusty_key", 1);
    items.PlayerCollectItem("crystal", 4);
  }
  ItemSystem& items = Start();
  // Not just the amounts but also the order of collecting survives the save and reload.
  EXPECT_EQ(items.PlayerInventory().AvailableItems(), (std::vector<std::string>{"rusty_key", "crystal"}));
  EXPECT_EQ(items.PlayerInventory().GetAmount("crystal"), 4);
  EXPECT_EQ(items.GetItemConfig("rusty_key")->Type(), ItemType::Key);
  EXPECT_EQ(items.GetItemConfig("crystal")->Type(), ItemType::Generic);
  // A missing config row is a null pointer, so callers have to test before they dereference.
  EXPECT_EQ(items.GetItemConfig("missing"), nullptr);
}

TEST(ItemConfigEntryTest, ParametersReadTheSameWithOrWithoutCsvQuoting) {
  // The same JSON twice, once with outer quotes and doubled inner ones as a CSV cell holds it,
  // once plain. Both must parse to equal parameters.
  const ItemConfigEntry quoted("a", "Resource", false, R"("{""resourceType"":""Scrap"",""amount"":100}")");
  const ItemConfigEntry plain("b", "Resource", false, R"({"resourceType":"Scrap","amount":100})");
  ASSERT_TRUE(quoted.GetParameters().has_value());
  EXPECT_EQ(quoted.GetParameters(), plain.GetParameters());
  EXPECT_EQ((*plain.GetParameters())["amount"], 100);
  EXPECT_FALSE(ItemConfigEntry("c", "Key").GetParameters().has_value());
  EXPECT_FALSE(ItemConfigEntry("d", "Key", false, "{broken").GetParameters().has_value());
  // An array is valid JSON, but parameters have to be an object, so this is refused like missing
  // or broken text.
  EXPECT_FALSE(ItemConfigEntry("e", "Key", false, "[1,2]").GetParameters().has_value());
}

class ItemObjectTest : public ::testing::Test {
 protected:
  ItemObjectTest() {
    level.Start(std::make_unique<ResourcesSystem>(ConfigTable(
        std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 500, "Unload"}, {"Goo", false, 0, -1}})));
  }
  ResourcesSystem& Resources() { return level.Get<ResourcesSystem>(); }

  Engine engine;
  test::SavedLevel level;
  // Constructed before the fixture's constructor body runs, so errors logged while the level
  // starts also count in the totals the tests check.
  LogCapture log;
};

TEST_F(ItemObjectTest, AResourceItemPaysItsParameters) {
  ItemObject item;
  item.Initialize(
      ItemConfigEntry("scrap_cache", "resource", true, R"("{""resourceType"":""Scrap"",""amount"":100}")"),
      &engine);
  // A resource item needs no place in the scene, so the apply point may be null.
  item.ApplyItem(Resources(), nullptr, &engine);
  EXPECT_EQ(Resources().PlayerResources().GetAmount("Scrap"), 100);

  ItemObject incomplete;
  // Without an amount nothing is paid, and this passes silently: the error count below stays 0.
  incomplete.Initialize(ItemConfigEntry("half", "Resource", false, R"({"resourceType":"Goo"})"), &engine);
  incomplete.ApplyItem(Resources(), nullptr, &engine);
  EXPECT_EQ(Resources().GetVaultResources("Goo"), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ItemObjectTest, OtherTypesLogWhatTheyCannotDo) {
  ItemObject key;
  key.Initialize(ItemConfigEntry("rusty_key", "Key"), &engine);
  key.ApplyItem(Resources(), nullptr, &engine);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: item type Key not supported"));

  ItemObject health;
  health.Initialize(ItemConfigEntry("potion", "Health", false, R"({"health":5.5})"), &engine);
  health.ApplyItem(Resources(), nullptr, &engine);
  // The one error is still the one from the key, so applying the health item logged nothing.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);

  ItemObject powerUp;
  // Leaves out damage, distance, speed and the prefab, so the item logs the missing parameters
  // instead of creating projectiles.
  powerUp.Initialize(ItemConfigEntry("rockets", "PowerUp", false, R"({"numberOfProjectiles":2})"), &engine);
  powerUp.ApplyItem(Resources(), nullptr, &engine);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: Missing parameters for power up item"));
}

TEST_F(ItemObjectTest, APowerUpCreatesItsProjectilesAboveTheApplyPoint) {
  // The address has to equal the projectilePrefab in the parameters below. The prefab is a bare
  // object with nothing on it that moves it, so its position can be compared exactly after a
  // frame.
  Assets::Get(engine).RegisterPrefab(
      "Projectiles/Rocket", [](Scene& scene) -> GameObject& { return scene.CreateGameObject("Rocket"); });
  GameObject& hero = engine.scene().CreateGameObject("Hero");
  hero.transform().setPosition({3.0f, 1.0f, -2.0f});
  ItemObject powerUp;
  powerUp.Initialize(ItemConfigEntry("rockets", "PowerUp", false,
                                     R"({"numberOfProjectiles":3,"damage":5,"distance":8,"speed":2.5,)"
                                     R"("projectilePrefab":"Projectiles/Rocket"})"),
                     &engine);
  powerUp.ApplyItem(Resources(), &hero.transform(), &engine);
  engine.Tick(1.0f / 60.0f);
  int rockets = 0;
  for (const auto& object : engine.scene().objects()) {
    if (object->name() != "Rocket") continue;
    ++rockets;
    // The rockets appear 2 units above the hero: y goes from 1 to 3, while x and z stay the same.
    EXPECT_EQ(object->transform().position(), glm::vec3(3.0f, 3.0f, -2.0f));
  }
  EXPECT_EQ(rockets, 3);
}

TEST_F(ItemObjectTest, InitializingFindsTheIconOrSaysWhyNot) {
  Assets::Get(engine).RegisterSprite("Icons/Key");
  ItemObject item;
  item.Initialize(ItemConfigEntry("rusty_key", "Key", false, "", "Icons/Key"), &engine);
  EXPECT_EQ(item.icon(), "Icons/Key");
  EXPECT_EQ(item.itemName(), "rusty_key");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  // Initializes the same object again, so the icon found before has to be cleared when the new
  // address has no sprite, not kept.
  item.Initialize(ItemConfigEntry("crystal", "Generic", false, "", "Icons/Missing"), &engine);
  EXPECT_FALSE(item.icon().has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load icon sprite from address: Icons/Missing"));
}

}  // namespace
}  // namespace burrow
