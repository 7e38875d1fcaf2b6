/*
 * Runs the heroes system in a started level, next to the resources, progress, attributes and
 * upgrades it works with, and checks how damage, death, cheats, level-ups and upgrades reach the
 * hero. A fake player manager and two health observers write into one shared event list, so a test
 * can compare the exact order of what the player would see and hear. Start() builds the level
 * first and adds the observers afterwards, which keeps the initial filling of health out of that
 * list. Other tests ask which actor is in control, what happens with no player manager, and what
 * is reported when the heroes table lacks a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "fake_player_manager.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using Events = std::vector<std::string>;

// Columns not listed stay empty and their stats read zero, so rows name only what the tests look
// at. A column that is not accepted is reported by name.
HeroConfigEntry Row(const char* id, std::initializer_list<std::pair<const char*, const char*>> stats) {
  HeroConfigEntry row(id);
  for (const auto& [column, stat] : stats) EXPECT_TRUE(row.SetStat(column, stat)) << column;
  return row;
}

// The hero and the worm point at stats with different values, so a number read from the wrong
// actor shows. Rider must stay first: the test of a table without the worm takes the front row.
std::vector<HeroConfigEntry> HeroRows() {
  return {Row("Rider", {{"MaxHealthStat", "HeroMaxHealth"},
                        {"AttackDamageStat", "HeroAttackDamage"},
                        {"MoveSpeedStat", "HeroMoveSpeed"}}),
          Row("Worm", {{"MaxHealthStat", "WormMaxHealth"},
                       {"AttackDamageStat", "WormRamDamage"},
                       {"MoveSpeedStat", "WormMoveSpeed"}})};
}

// Only the hero's maximum health depends on an attribute, the one the hero_health upgrade raises;
// the other stats are constants.
ConfigTable<StatConfigEntry> Stats() {
  return ConfigTable(std::vector<StatConfigEntry>{{"HeroMaxHealth", "100 + HeroHealthBonus"},
                                                  {"HeroAttackDamage", "12"},
                                                  {"HeroMoveSpeed", "5"},
                                                  {"WormMaxHealth", "500"},
                                                  {"WormRamDamage", "30"},
                                                  {"WormMoveSpeed", "8"}});
}

// The numbers are total experience, not the amount per level. With 120 received the hero is past
// 100 and at level 2; a total of 630 is past both 250 and 400.
ProgressConfig Progress() {
  return ProgressConfig(
      ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}, {"2", 100}, {"3", 250}, {"4", 400}}),
      InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})));
}

// The hero's health as two scene observers hear it: the heads-up display's bar, and the hero's
// damage flash, which plays when health went down since it last heard it.
class HeroesSystemTest : public ::testing::Test {
 protected:
  // Builds the level and then attaches the observers. Passing null for the manager means the
  // fixture's own fake, so a level that really has none must be built by hand.
  HeroesSystem& Start(std::vector<HeroConfigEntry> rows = HeroRows(),
                      IPlayerManager* playerManager = nullptr) {
    level.Start(std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{
                    {"Scrap", true, 0, 1000, "Unload"}, {"Goo", false, 0, -1}})),
                std::make_unique<ProgressSystem>(Progress()), std::make_unique<AttributeSystem>(Stats()),
                std::make_unique<UpgradesSystem>(IndexedConfigTable(std::vector<UpgradeConfigEntry>{
                    {"hp_0", "hero_health", "Hero", 0, "HeroHealthBonus", 0.0f},
                    {"hp_1", "hero_health", "Hero", 1, "HeroHealthBonus", 25.0f, 10, "Goo"}})),
                std::make_unique<HeroesSystem>(ConfigTable(std::move(rows)),
                                               playerManager != nullptr ? playerManager : &manager));
    HeroesSystem& heroes = level.Get<HeroesSystem>();
    // This observer is added first and so is heard first: "hud" stands before "flash" in every
    // expected list.
    heroes.HeroModel().Health().Observe(Callback<void(const float&)>::Bind(
        this, [this](const float& health) { events.push_back(fmt::format("hud {0}", health)); }));
    heroes.HeroModel().Health().Observe(
        Callback<void(const float&)>::Bind(&prevHealth, [this](const float& health) {
          if (health < prevHealth) events.push_back("flash");
          prevHealth = health;
        }));
    // Without this, prevHealth would still be -1 at the first blow, and since 70 is not below -1
    // the flash would be missed.
    prevHealth = heroes.HeroModel().Health().Value();  // as the hero's controller takes it at start
    return heroes;
  }
  ResourcesSystem& Resources() { return level.Get<ResourcesSystem>(); }

  test::SavedLevel level;
  // Declared before the manager, which keeps a reference to this list.
  Events events;
  test::FakePlayerManager manager{events};
  float prevHealth = -1.0f;
};

TEST_F(HeroesSystemTest, TheLevelStartsWithBothActorsComputedAndTheHeroAtFullHealth) {
  HeroesSystem& heroes = Start();
  EXPECT_FLOAT_EQ(heroes.HeroModel().MaxHealth().Value(), 100.0f);
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 100.0f);
  EXPECT_FLOAT_EQ(heroes.HeroModel().MoveSpeed().Value(), 5.0f);
  EXPECT_FLOAT_EQ(heroes.WormModel().AttackDamage(), 30.0f);
  EXPECT_FLOAT_EQ(heroes.WormModel().MoveSpeed().Value(), 8.0f);
  // Health was filled to 100 before the observers joined, so nothing has been heard yet.
  EXPECT_TRUE(events.empty());
}

// Health drops from 100 to 70 and both observers hear it before the manager is told, so the
// feedback comes once the new health is in place. The worm's own health stays at 500.
TEST_F(HeroesSystemTest, ABlowTakesItsFullAmountFromTheHeroThenShowsFeedback) {
  HeroesSystem& heroes = Start();
  manager.mounted = true;  // riding or not, the hero takes it
  heroes.DealHeroDamage(30.0f);
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 70.0f);
  EXPECT_FLOAT_EQ(heroes.WormModel().Health().Value(), 500.0f);
  EXPECT_EQ(events, (Events{"hud 70", "flash", "damaged 30"}));
}

TEST_F(HeroesSystemTest, ALethalBlowRunsDeathOnlyOnceEveryObserverHasHeardZero) {
  HeroesSystem& heroes = Start();
  // Health stops at 0, though the feedback still names the full 250. The refill to 100 is a rise,
  // so it adds a "hud" entry and no second "flash".
  heroes.DealHeroDamage(250.0f);
  // Both observers hear 0 before the refill; the feedback comes after the respawn.
  EXPECT_EQ(events, (Events{"hud 0", "flash", "hud 100", "respawn", "damaged 250"}));
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 100.0f);

  // The flash heard the refill last, so the next blow flashes again.
  events.clear();
  heroes.DealHeroDamage(10.0f);
  EXPECT_EQ(events, (Events{"hud 90", "flash", "damaged 10"}));
}

struct CargoCase {
  const char* what;
  int32_t scrap;
};

class LethalBlowCargoTest : public HeroesSystemTest, public ::testing::WithParamInterface<CargoCase> {};

// The drop left at death (which copies the cargo before it is emptied) joins once the drop system
// exists; until then the cargo is lost.
TEST_P(LethalBlowCargoTest, TheCargoIsLostAndNothingReachesTheVault) {
  HeroesSystem& heroes = Start();
  Resources().PlayerCollectResources("Scrap", GetParam().scrap);
  // Exactly the hero's full health: reaching 0 is already death, with no excess damage needed.
  heroes.DealHeroDamage(100.0f);
  EXPECT_EQ(Resources().CargoSize().Value(), 0);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 0);
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 100.0f);
  // Death must run once for a blow, also when there is no cargo to lose.
  EXPECT_EQ(std::count(events.begin(), events.end(), "respawn"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cargo, LethalBlowCargoTest,
                         ::testing::Values(CargoCase{"empty cargo", 0}, CargoCase{"carrying scrap", 25}),
                         test::NameFromWhat{});

struct BadDamageCase {
  const char* what;
  float amount;
};

class BadDamageTest : public HeroesSystemTest, public ::testing::WithParamInterface<BadDamageCase> {};

// A refused amount leaves no trace besides the log. At full health a negative amount would be
// clamped back to 100, so the empty event list, not the health, shows that it was turned away
// before the feedback.
TEST_P(BadDamageTest, DamageThatIsNotAFiniteNonNegativeAmountIsLoggedAndIgnored) {
  HeroesSystem& heroes = Start();
  LogCapture log;
  heroes.DealHeroDamage(GetParam().amount);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "HeroesSystem.DealHeroDamage: damage")) << GetParam().what;
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 100.0f);
  EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Amounts, BadDamageTest,
                         ::testing::Values(BadDamageCase{"negative", -5.0f},
                                           BadDamageCase{"not a number",
                                                         std::numeric_limits<float>::quiet_NaN()},
                                           BadDamageCase{"infinite", std::numeric_limits<float>::infinity()}),
                         test::NameFromWhat{});

class SetHealthCheatTest : public HeroesSystemTest {
 protected:
  // The level is started here, so these tests go straight to Heroes() and do not call Start()
  // again.
  void SetUp() override { Start(); }
  HeroesSystem& Heroes() { return level.Get<HeroesSystem>(); }
  // Hands the text straight to the entry's callback. The entry's limit on characters is not
  // applied on this path, which lets the tests pass in letters and spaces.
  void Submit(std::string_view text) { Heroes().PrepareCheats().entries.front().textEntry.onSubmit(text); }
};

TEST_F(SetHealthCheatTest, TheGroupOffersSetHealthWithADigitsOnlyEntry) {
  const HeroCheatGroup group = Heroes().PrepareCheats();
  EXPECT_EQ(group.title, "HeroCheats");
  ASSERT_EQ(group.entries.size(), 1u);
  const HeroCheatEntry& entry = group.entries.front();
  EXPECT_EQ(entry.name, "Set Health");
  EXPECT_EQ(entry.tooltip, "Sets the heroes current health to the specified value.");
  EXPECT_EQ(entry.textEntry.title, "Amount");
  EXPECT_EQ(entry.textEntry.description, "Amount to set health to.");
  EXPECT_EQ(entry.textEntry.startingValue, "0");
  // The pattern matches the characters to keep out: anything that is not a digit.
  EXPECT_EQ(entry.textEntry.limitRegex, "[^0-9]");
}

TEST_F(SetHealthCheatTest, ZeroRespawnsTheHeroWithoutDamageFeedback) {
  Resources().PlayerCollectResources("Scrap", 5);
  Submit("0");
  // The same steps as a lethal blow, with the cargo lost as well, but no "damaged" entry at the
  // end because no blow was dealt.
  EXPECT_EQ(events, (Events{"hud 0", "flash", "hud 100", "respawn"}));
  EXPECT_EQ(Resources().CargoSize().Value(), 0);
}

TEST_F(SetHealthCheatTest, ANumberSetsHealthClampedToTheMaximum) {
  Submit("35");
  EXPECT_FLOAT_EQ(Heroes().HeroModel().Health().Value(), 35.0f);
  // Spaces around the number are accepted. 250 is clamped to 100, and going up from 35 gives no
  // flash.
  Submit(" 250 ");
  EXPECT_FLOAT_EQ(Heroes().HeroModel().Health().Value(), 100.0f);
  EXPECT_EQ(events, (Events{"hud 35", "flash", "hud 100"}));
}

class BadCheatTextTest : public SetHealthCheatTest, public ::testing::WithParamInterface<const char*> {};

// Refused text must not count as 0, because 0 would kill the hero and empty the cargo.
TEST_P(BadCheatTextTest, TextThatIsNotANumberIsLoggedAndChangesNothing) {
  LogCapture log;
  Submit(GetParam());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Set Health\" text")) << GetParam();
  EXPECT_FLOAT_EQ(Heroes().HeroModel().Health().Value(), 100.0f);
  EXPECT_TRUE(events.empty());
}

// "12abc" begins with a number but is not one as a whole, "1e99" is beyond the range of a float,
// and "nan" is a spelling that common number parsers accept. The "text " prefix gives the empty
// string a usable case name, since a test name may not be empty.
INSTANTIATE_TEST_SUITE_P(Texts, BadCheatTextTest, ::testing::Values("", "abc", "12abc", "1e99", "nan"),
                         [](const auto& info) { return test::CaseName(std::string("text ") + info.param); });

TEST_F(HeroesSystemTest, TheActorInControlIsTheHeroOnFootAndTheWormWhenMounted) {
  Scene scene;
  GameObject& hero = scene.CreateGameObject("Hero");
  GameObject& worm = scene.CreateGameObject("Worm");
  GameObject& enemy = scene.CreateGameObject("Enemy");
  manager.hero = &hero;
  manager.worm = &worm;
  HeroesSystem& heroes = Start();

  EXPECT_TRUE(heroes.IsPlayer(&hero));
  EXPECT_FALSE(heroes.IsPlayer(&worm));
  EXPECT_FALSE(heroes.IsPlayer(&enemy));
  EXPECT_FALSE(heroes.IsPlayer(nullptr));
  EXPECT_FLOAT_EQ(heroes.AttackDamage(), 12.0f);
  EXPECT_EQ(heroes.HeroPosition(), manager.heroPosition);

  // Only the flag changes, with no call to the system, so each answer must be asked of the manager
  // anew and not be remembered.
  manager.mounted = true;
  EXPECT_FALSE(heroes.IsPlayer(&hero));
  EXPECT_TRUE(heroes.IsPlayer(&worm));
  EXPECT_FLOAT_EQ(heroes.AttackDamage(), 30.0f);
  EXPECT_EQ(heroes.HeroPosition(), manager.wormPosition);

  EXPECT_FALSE(heroes.IsPlayerInCombat());
  // Being in combat follows the manager's lock on a target; no blow is needed.
  manager.lockedOn = true;
  EXPECT_TRUE(heroes.IsPlayerInCombat());
}

TEST_F(HeroesSystemTest, WithoutAPlayerManagerTheAnswersAreSafeAndDeathStillRestoresTheHero) {
  // Start() would replace a null manager with the fake, so the level is put together here.
  // Progress and upgrades are left out too, so the heroes system must start without them.
  level.Start(std::make_unique<ResourcesSystem>(
                  ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 1000, "Unload"}})),
              std::make_unique<AttributeSystem>(Stats()),
              std::make_unique<HeroesSystem>(ConfigTable(HeroRows()), nullptr));
  HeroesSystem& heroes = level.Get<HeroesSystem>();
  Scene scene;
  EXPECT_FALSE(heroes.IsPlayer(&scene.CreateGameObject("Hero")));
  EXPECT_FALSE(heroes.IsPlayerInCombat());
  // With nobody to say that the hero is riding, the hero's 12 is used and not the worm's 30.
  EXPECT_FLOAT_EQ(heroes.AttackDamage(), 12.0f);
  EXPECT_EQ(heroes.HeroPosition(), glm::vec3(0.0f));

  Resources().PlayerCollectResources("Scrap", 5);
  // There is no one to respawn the hero, yet the rest of death still runs: health is refilled and
  // the cargo emptied.
  heroes.DealHeroDamage(100.0f);
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 100.0f);
  EXPECT_EQ(Resources().CargoSize().Value(), 0);

  heroes.SetPlayerManager(&manager);
  heroes.DealHeroDamage(1.0f);
  // A manager given later is used from the next blow on. No "hud" or "flash" appears because this
  // test never attached the observers that Start() adds.
  EXPECT_EQ(events, (Events{"damaged 1"}));
}

TEST_F(HeroesSystemTest, CameraNavigationLocksBothActorsUntilItEndsButOtherLocksStillHold) {
  HeroesSystem& heroes = Start();
  heroes.HeroModel().SetActiveMovementLock(true);  // the hero sits on the worm
  heroes.OnNavigationChanged(true);
  EXPECT_TRUE(heroes.HeroModel().IsMovementLocked().Value());
  EXPECT_TRUE(heroes.WormModel().IsMovementLocked().Value());
  // Ending navigation gives back only the lock navigation took. The hero's active lock is a
  // separate one and still holds, while the worm had no other and is free.
  heroes.OnNavigationChanged(false);
  EXPECT_TRUE(heroes.HeroModel().IsMovementLocked().Value());
  EXPECT_FALSE(heroes.WormModel().IsMovementLocked().Value());
}

TEST_F(HeroesSystemTest, EveryLevelGainedPlaysTheLevelUpEffect) {
  Start();
  // 120 in total passes the 100 of level 2. The 10 after it make 130, short of 250, so no effect
  // is added; the last 500 make 630 and pass two levels, with one effect for each.
  level.Get<ProgressSystem>().Receive(120);
  EXPECT_EQ(events, (Events{"level up"}));
  level.Get<ProgressSystem>().Receive(10);
  EXPECT_EQ(events, (Events{"level up"}));
  events.clear();
  level.Get<ProgressSystem>().Receive(500);  // levels 3 and 4 at once
  EXPECT_EQ(events, (Events{"level up", "level up"}));
}

TEST_F(HeroesSystemTest, AnUpgradeRaisingMaximumHealthHealsTheHeroToTheNewMaximum) {
  HeroesSystem& heroes = Start();
  heroes.DealHeroDamage(40.0f);
  // 10 Goo is the price of the upgrade's level 1, which adds 25 to the maximum. Health is 60 after
  // the blow and goes to the new maximum of 125, not to 60 + 25.
  Resources().AddVaultResources(InventoryEntry("Goo", 10));
  level.Get<UpgradesSystem>().ApplyUpgrade("hero_health");
  EXPECT_FLOAT_EQ(heroes.HeroModel().MaxHealth().Value(), 125.0f);
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 125.0f);
}

TEST(HeroesTableTest, ATableWithoutRiderOrWormIsNamedWithTheRowsItLacks) {
  const ConfigTable<HeroConfigEntry> full(HeroRows());
  // No value means that the table has both rows; otherwise the result is the message to show.
  EXPECT_FALSE(HeroesSystem::FindRows(full, "config/heroes.csv").has_value());

  const ConfigTable<HeroConfigEntry> noWorm(std::vector<HeroConfigEntry>{HeroConfigEntry("Rider")});
  EXPECT_EQ(HeroesSystem::FindRows(noWorm, "config/heroes.csv"),
            "GameConfig heroes table config/heroes.csv has no row \"Worm\": the hero and the worm need rows "
            "\"Rider\" and \"Worm\"");

  // Ids are matched with their case, so "rider" does not count as "Rider" and both rows are
  // missing.
  const ConfigTable<HeroConfigEntry> neither(std::vector<HeroConfigEntry>{HeroConfigEntry("rider")});
  EXPECT_EQ(
      HeroesSystem::FindRows(neither, "heroes.csv"),
      "GameConfig heroes table heroes.csv has no row \"Rider\" and no row \"Worm\": the hero and the worm "
      "need rows \"Rider\" and \"Worm\"");
}

TEST_F(HeroesSystemTest, ASystemGivenATableWithoutTheWormLogsItAndTheWormReadsZero) {
  LogCapture log;
  // The table holds Rider alone. The level still starts, the worm's numbers read zero, and the
  // hero is computed as usual, so one missing row does not harm the other actor.
  HeroesSystem& heroes = Start({HeroRows().front()});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no row \"Worm\""));
  EXPECT_FLOAT_EQ(heroes.WormModel().MoveSpeed().Value(), 0.0f);
  EXPECT_FLOAT_EQ(heroes.HeroModel().Health().Value(), 100.0f);
}

}  // namespace
}  // namespace burrow
