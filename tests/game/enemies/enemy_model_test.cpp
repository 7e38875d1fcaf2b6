/*
 * Covers the data side of an enemy: rows read from a table, the model built from a row, and the
 * view model that shows it. Model tests mostly build a row with Row, set the numbers they need by
 * column name and drive the model by hand. The system tests go through EnemySystem instead, which
 * finds the row by id and attaches the drop groups it names. Text for Parse is registered as an
 * asset just for the read, so nothing touches the disk.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "engine/log/log_capture.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/enemies/enemies_config.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/enemy_view_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// Rows read as the level reads its table.
std::vector<EnemyConfigEntry> Parse(const std::string& text) {
  TextAssets::Register("config/enemies_test.csv", text);
  std::vector<EnemyConfigEntry> rows =
      CsvSerializer::Deserialize<EnemyConfigEntry>("config/enemies_test.csv").value();
  // Every call uses the same path, so the text is taken away again before the next call registers
  // its own.
  TextAssets::Unregister("config/enemies_test.csv");
  return rows;
}

EnemyConfigEntry Row(std::initializer_list<std::pair<const char*, float>> numbers = {}) {
  EnemyConfigEntry row("scrapper", "Enemies/Scrapper", EnemyCombatType::Foot);
  // A column name that SetNumber refuses fails the test and prints the name, which catches typing
  // errors; the row is still returned.
  for (const auto& [column, value] : numbers) EXPECT_TRUE(row.SetNumber(column, value)) << column;
  return row;
}

struct Hit {
  const char* what;
  float maxHealth;
  std::vector<float> hits;
  float health;
  bool dead;
};

class EnemyModelDamageTest : public ::testing::TestWithParam<Hit> {};

TEST_P(EnemyModelDamageTest, HealthAndDeathFollowTheHits) {
  const Hit& hit = GetParam();
  const EnemyConfigEntry row = Row({{"maxHealth", hit.maxHealth}});
  ObservableValue<bool> key(false);
  EnemyModel model(row, key, {}, {});
  for (float amount : hit.hits) model.Damage(amount, DamageSource::Hero);
  EXPECT_FLOAT_EQ(model.Health().Value(), hit.health);
  EXPECT_EQ(model.IsDead().Value(), hit.dead);
}

// Health may go below zero: 60 - 100 stays at -40. Once dead, further damage is dropped, so 60
// followed by two hits of 30 ends at 0 and not at -60. The last case uses the smallest normal
// float to show that death is decided at zero, with no tolerance.
INSTANTIATE_TEST_SUITE_P(
    Hits, EnemyModelDamageTest,
    ::testing::Values(Hit{"a hit for exactly the health kills", 60.0f, {60.0f}, 0.0f, true},
                      Hit{"a hit short of it leaves the enemy standing", 60.0f, {59.0f}, 1.0f, false},
                      Hit{"overkill is not clamped", 60.0f, {100.0f}, -40.0f, true},
                      Hit{"hits after death are ignored", 60.0f, {60.0f, 30.0f, 30.0f}, 0.0f, true},
                      Hit{"a smallest positive health is still alive",
                          std::numeric_limits<float>::min(),
                          {0.0f},
                          std::numeric_limits<float>::min(),
                          false}),
    test::NameFromWhat());

TEST(EnemyModelTest, OneDeathIsHeardOnceAndRecordsItsWeapon) {
  const EnemyConfigEntry row = Row({{"maxHealth", 20.0f}});
  ObservableValue<bool> key(false);
  EnemyModel model(row, key, {}, {});
  int notified = 0;
  model.Observe(Callback<void(const IEnemyModel&)>::Bind(&notified, [&](const IEnemyModel&) { ++notified; }));
  model.Damage(5.0f, DamageSource::Harpoon);
  EXPECT_EQ(notified, 0);  // health is not a child: a plain hit tells the observers nothing
  model.Damage(15.0f, DamageSource::WormRam);
  // 20 - 5 - 15 is already 0, so this hit lands on a dead enemy. It must neither notify again nor
  // replace WormRam as the recorded source.
  model.Damage(15.0f, DamageSource::Hero);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(model.LastDamageSource(), DamageSource::WormRam);
}

struct Regen {
  const char* what;
  float rate;
  float start;
  float seconds;
  float health;
};

class EnemyModelRegenerateTest : public ::testing::TestWithParam<Regen> {};

TEST_P(EnemyModelRegenerateTest, HealsAtTheRateNeverAboveTheMaximum) {
  const Regen& c = GetParam();
  const EnemyConfigEntry row = Row({{"maxHealth", 100.0f}, {"regenRate", c.rate}});
  ObservableValue<bool> key(false);
  EnemyModel model(row, key, {}, {});
  // Brings health from 100 down to the case's start value; a start of 99 takes a hit of 1.
  model.Damage(100.0f - c.start, DamageSource::Hero);
  model.Regenerate(c.seconds);
  EXPECT_FLOAT_EQ(model.Health().Value(), c.health);
}

// 50 + 8 * 0.5 = 54, while 99 + 8 * 1 = 107 is held at the maximum of 100. A negative rate must
// not drain health: -5 over 10 s leaves 50 as it was.
INSTANTIATE_TEST_SUITE_P(Rates, EnemyModelRegenerateTest,
                         ::testing::Values(Regen{"heals by rate times seconds", 8.0f, 50.0f, 0.5f, 54.0f},
                                           Regen{"stops at the maximum", 8.0f, 99.0f, 1.0f, 100.0f},
                                           Regen{"a rate of zero heals nothing", 0.0f, 50.0f, 10.0f, 50.0f},
                                           Regen{"a negative rate heals nothing", -5.0f, 50.0f, 10.0f,
                                                 50.0f}),
                         test::NameFromWhat());

TEST(EnemyModelTest, ReviveRestoresHealthAndFlagsAndKeepsTheDrawnSpeeds) {
  const EnemyConfigEntry row = Row({{"minWanderSpeed", 1.0f},
                                    {"maxWanderSpeed", 2.0f},
                                    {"minChaseSpeed", 3.0f},
                                    {"maxChaseSpeed", 6.0f},
                                    {"minChaseRadius", 10.0f},
                                    {"maxChaseRadius", 20.0f},
                                    {"minLeashSpeed", 2.0f},
                                    {"maxLeashSpeed", 4.0f},
                                    {"minFleeSpeed", 5.0f},
                                    {"maxFleeSpeed", 7.0f}});
  ObservableValue<bool> key(false);
  Random random(42);
  EnemyModel model(row, key, {}, {}, random);
  const float speeds[] = {model.WanderSpeed(), model.ChaseSpeed(), model.ChaseRadius(), model.LeashSpeed(),
                          model.FleeSpeed()};
  EXPECT_GE(speeds[0], 1.0f);
  EXPECT_LE(speeds[0], 2.0f);
  EXPECT_GE(speeds[2], 10.0f);
  EXPECT_LE(speeds[2], 20.0f);
  // Drawn in the row's order from the random handed in: the same seed gives the same enemy.
  Random again(42);
  // Replays the first two draws with the same ranges. A draw added ahead of them, or the two
  // swapped, would shift the sequence and fail here.
  EXPECT_FLOAT_EQ(speeds[0], again.Range(1.0f, 2.0f));
  EXPECT_FLOAT_EQ(speeds[1], again.Range(3.0f, 6.0f));

  // Overkill is kept, so health is now -400; Revive has to set it to the maximum, not add to it.
  model.Damage(500.0f, DamageSource::Hero);
  model.Free();
  std::vector<std::string> order;
  // Both observers are attached after the death and the Free call, so the list records just what
  // Revive changes. The expected two entries also show that observing does not report the current
  // value, and that the free flag falls before the dead flag: whoever hears "alive" finds the
  // enemy no longer free.
  model.IsFree().Observe(Callback<void(const bool&)>::Bind(
      &order, [&](const bool& v) { order.push_back(v ? "free" : "not free"); }));
  model.IsDead().Observe(Callback<void(const bool&)>::Bind(
      &speeds, [&](const bool& v) { order.push_back(v ? "dead" : "alive"); }));
  model.Revive();
  EXPECT_FLOAT_EQ(model.Health().Value(), 100.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"not free", "alive"}));
  EXPECT_FLOAT_EQ(model.WanderSpeed(), speeds[0]);
  EXPECT_FLOAT_EQ(model.ChaseRadius(), speeds[2]);
  EXPECT_FLOAT_EQ(model.FleeSpeed(), speeds[4]);
}

TEST(EnemyConfigEntryTest, ColumnsTheTableLacksKeepTheirDefaults) {
  const std::vector<EnemyConfigEntry> rows =
      Parse("id,prefabAddress,enemyCombatType,maxHealth\nscrapper,Enemies/Scrapper,Horde,60");
  ASSERT_EQ(rows.size(), 1u);
  const EnemyConfigEntry& row = rows[0];
  EXPECT_EQ(row.CombatType(), EnemyCombatType::Horde);
  EXPECT_FLOAT_EQ(row.MaxHealth(), 60.0f);
  // The text has no column for this value or the ones below, so they are the entry's built-in
  // defaults. Changing a default means changing it here as well.
  EXPECT_FLOAT_EQ(row.RotationSpeed(), 15.0f);
  EXPECT_FLOAT_EQ(row.WanderRadius(), 6.0f);
  EXPECT_FLOAT_EQ(row.MaxChaseRadius(), 20.0f);
  EXPECT_FLOAT_EQ(row.MeleeSpeed(), 1.0f);
  EXPECT_FLOAT_EQ(row.RangedAoeRadius(), 0.5f);
  EXPECT_FLOAT_EQ(row.LeashCountdown(), 0.0f);
  EXPECT_FLOAT_EQ(row.MaxLeashSpeed(), 4.0f);
  EXPECT_FLOAT_EQ(row.FleeStartDamage(), 1.0f);
  EXPECT_EQ(row.Xp(), 0);
}

TEST(EnemiesConfigTest, ARowWithAnUnknownCombatTypeIsLoggedAndLeftOut) {
  LogCapture log;
  std::vector<EnemyConfigEntry> rows;
  rows.push_back(Row());
  rows.emplace_back("ghost", "Enemies/Ghost", EnemyCombatType::Foot);
  // The enum has no value for Air, so this row has to come from text. Reading keeps it; dropping
  // it is left to KeepKnownCombatTypes, which still needs the original word for its message.
  rows.push_back(Parse("id,enemyCombatType\nflyer,Air")[0]);
  const std::vector<EnemyConfigEntry> kept =
      EnemiesConfig::KeepKnownCombatTypes(std::move(rows), "config/e.csv");
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].Id(), "ghost");
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "config/e.csv: error: row 'flyer', column enemyCombatType: 'Air'"));
}

class EnemySystemModelTest : public ::testing::Test {
 protected:
  // The group spit has four rows, with Scrap twice and Crystal at a probability of 0.5, while the
  // group other is named by no enemy and must not turn up in a model. The row bare leaves both
  // drop cells empty, which stands for no drops.
  EnemySystem MakeSystem() {
    std::vector<EnemyConfigEntry> rows = Parse(
        "id,prefabAddress,enemyCombatType,resourcesToDrop,itemsToDrop\n"
        "spitter,Enemies/Spitter,Foot,spit,spit_items\nbare,Enemies/Bare,Horde,,");
    return EnemySystem(EnemiesConfig(
        ConfigTable(std::move(rows)),
        MultiConfigTable(std::vector<ResourceDropConfigEntry>{{"spit", "Scrap", 5, 1.0f},
                                                              {"spit", "Goo", 2, 1.0f},
                                                              {"spit", "Scrap", 7, 1.5f},
                                                              {"spit", "Crystal", 1, 0.5f},
                                                              {"other", "Scrap", 9, 1.0f}}),
        MultiConfigTable(std::vector<ItemDropConfigEntry>{{"spit_items", "crystal", 1, 0.3f}})));
  }
  ObservableValue<bool> key{false};
  LogCapture log;
};

TEST_F(EnemySystemModelTest, AModelCarriesTheDropGroupsItsRowNames) {
  EnemySystem system = MakeSystem();
  std::unique_ptr<EnemyModel> spitter = system.GetModel("spitter", key);
  ASSERT_NE(spitter, nullptr);
  // The model keeps all four rows of its group, the repeated Scrap and the uncertain Crystal
  // included; adding up and filtering happen in the view model.
  EXPECT_EQ(spitter->ResourcesDrop().size(), 4u);
  ASSERT_EQ(spitter->ItemsDrop().size(), 1u);
  EXPECT_EQ(spitter->ItemsDrop()[0].ItemId(), "crystal");

  // The preview shows sure drops only, summed per resource in first-seen order.
  EnemyViewModel preview(*spitter, nullptr, nullptr);
  ASSERT_EQ(preview.LootViewModels().size(), 2u);
  // Scrap comes first with 5 + 7 = 12, its second row counting as sure at a probability of 1.5.
  // Goo follows with 2, and Crystal at 0.5 is left out.
  EXPECT_EQ(preview.LootViewModels()[0]->Amount().Value(), 12);
  EXPECT_EQ(preview.LootViewModels()[1]->Amount().Value(), 2);

  std::unique_ptr<EnemyModel> bare = system.GetModel("bare", key);
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->ResourcesDrop().empty());
  EXPECT_TRUE(EnemyViewModel(*bare, nullptr, nullptr).LootViewModels().empty());
}

TEST_F(EnemySystemModelTest, AnIdWithoutARowIsLoggedAndGivesNoModel) {
  EnemySystem system = MakeSystem();
  // An unknown id gives a null pointer and a logged error, so callers have to check the result
  // before using it.
  EXPECT_EQ(system.GetModel("dragon", key), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no enemy row 'dragon'"));
}

TEST_F(EnemySystemModelTest, TheHealthBarFollowsHealthAsAFractionOfTheMaximum) {
  EnemySystem system = MakeSystem();
  // This row has no maxHealth cell, so the default applies. The expected fraction after a hit of
  // 25 rests on that default being 100: 75 / 100 = 0.75.
  std::unique_ptr<EnemyModel> model = system.GetModel("bare", key);
  EnemyViewModel bar(*model, nullptr, nullptr);
  EXPECT_FLOAT_EQ(bar.HealthFraction().Value(), 1.0f);
  model->Damage(25.0f, DamageSource::Hero);
  // Nothing is called on the view model between the hit and this read: the bar has to follow the
  // model's health by itself.
  EXPECT_FLOAT_EQ(bar.ProgressBar().Progress().Value(), 0.75f);
}

}  // namespace
}  // namespace burrow
