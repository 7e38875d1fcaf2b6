// The pit the worm opens where it surfaces, with real enemies from the shipped tables: whom it
// catches, what the explosion deals, and that nothing it caught is left frozen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/player/player_level_fixture.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/collider.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/underground_attack/underground_attack.hpp"
#include "game/underground_attack/underground_attack_system.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

constexpr glm::vec3 kPit{10.0f, 0.0f, 10.0f};

// A home area centred on the pit. Its leash of 40 is far beyond the 3.5 at which the tests place
// an enemy at most, so no spawn starts out of bounds.
class Area final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return kPit; }
  float WanderRadius() const override { return 1.0f; }
  float LeashRadius() const override { return 40.0f; }
};

// The player's test level with the underground attack at level 1: the worm's special damage is
// 40 + 25 × 1 = 65 and its range 4.
class PitTest : public PlayerLevelTest {
 protected:
  void SetUp() override {
    PlayerLevelTest::SetUp();
    // A fatal assertion in the base only returns from the base's SetUp, so without this check the
    // lines below would run on a level that is not there.
    if (HasFatalFailure()) return;
    UpgradeModel* upgrade = System<UpgradesSystem>().GetUpgradeByType("underground_attack");
    ASSERT_NE(upgrade, nullptr);
    upgrade->SetLevel(1);
    // Pins the figures the expected healths are built on, so a change in the tables fails here
    // first and not as a puzzling health value.
    ASSERT_FLOAT_EQ(WormModel().SpecialDamage(), 65.0f);
    ASSERT_FLOAT_EQ(WormModel().SpecialRange(), 4.0f);
  }

  // Owns the model and points at the controller, which stays null until the spawn callback has
  // run.
  struct Spawned {
    EnemyController* controller = nullptr;
    std::unique_ptr<EnemyModel> model;
  };

  // Each entry sits behind its own unique_ptr, so a returned reference stays valid when later
  // spawns make the vector grow.
  Spawned& Spawn(const char* enemyId, const glm::vec3& offset) {
    EnemySystem& enemies = System<EnemySystem>();
    auto& entry = spawned.emplace_back(std::make_unique<Spawned>());
    entry->model = enemies.GetModel(enemyId, key);
    Spawned* target = entry.get();
    // The callback takes the offset by reference and the entry pointer by value, so it has to run
    // before Spawn returns.
    enemies.SpawnEnemyController(*entry->model, [&, target](EnemyController& enemy) {
      enemy.transform().setPosition(kPit + offset);
      enemy.Setup(*target->model, area, *LevelContext::GetContext());
      target->controller = &enemy;
    });
    // Gives the spawn a frame to finish. The check after it is an EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    engine.Tick(FRAME);
    EXPECT_NE(target->controller, nullptr);
    return *target;
  }

  // `pullSeconds` above 0 makes every pull last that long.
  UndergroundAttack& Open(float pullSeconds = 0.0f) {
    GameObject* made = Assets::Get(engine).Instantiate("World/UndergroundAttack");
    EXPECT_NE(made, nullptr);
    made->transform().setPosition(kPit);
    attack = made->GetComponent<UndergroundAttack>();
    // Equal bounds leave a single possible duration. They are set before Setup and StartGrowing,
    // so the first pull already uses them.
    if (pullSeconds > 0.0f) attack->_minPullEnemiesDuration = attack->_maxPullEnemiesDuration = pullSeconds;
    attack->Setup(WormModel());
    attack->StartGrowing([this] { ++popBacks; });
    return *attack;
  }
  // Valid only after Open, as the pointer is null until then.
  bool Vanished() { return attack->HasVanished(); }

  // Leaves the pit's trigger and comes back: the pit sees a second entry.
  void TouchAgain(EnemyController& enemy) {
    // Switching the collider off and on stands in for walking out and in. Time must run in both
    // states, or the pit would never see the exit between the two entries.
    Collider* collider = enemy.gameObject().GetComponent<Collider>();
    ASSERT_NE(collider, nullptr);
    collider->setEnabled(false);
    RunFor(0.05f);
    collider->setEnabled(true);
    RunFor(0.05f);
  }

  // Declared, like the area, before the spawned models, so both outlive the models and setups that
  // were given them.
  ObservableValue<bool> key{false};
  Area area;
  std::vector<std::unique_ptr<Spawned>> spawned;
  UndergroundAttack* attack = nullptr;
  int popBacks = 0;
};

// One enemy, how often it is caught, and the health expected after the explosion. That health may
// be negative.
struct DamageCase {
  std::string what;
  const char* enemyId;
  int captures;
  float healthAfter;
  bool dead;
};

class PitDamageTest : public PitTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PitDamageTest, EachCaptureTakesTheWormsSpecialDamageOnceAtTheExplosion) {
  const DamageCase& c = GetParam();
  Spawned& enemy = Spawn(c.enemyId, {2.0f, 0.0f, 0.0f});
  UndergroundAttack& pit = Open();
  ASSERT_TRUE(RunUntil([&] { return pit.CaughtCount() >= 1; }, 1.0f));
  EXPECT_TRUE(enemy.controller->IsDisconnected());
  // Starts at 1 because opening the pit already made the first capture.
  for (int i = 1; i < c.captures; ++i) TouchAgain(*enemy.controller);
  // Captures are counted, not enemies: one beast caught twice makes 2.
  ASSERT_EQ(pit.CaughtCount(), static_cast<size_t>(c.captures));
  const float before = enemy.model->Health().Value();
  ASSERT_TRUE(RunUntil([&] { return Vanished(); }, 5.0f));
  // Health is not cut off at zero: a crawler ends at 30 - 65 = -35.
  EXPECT_FLOAT_EQ(enemy.model->Health().Value(), c.healthAfter) << "from " << before;
  EXPECT_EQ(enemy.model->Dead(), c.dead);
  EXPECT_EQ(enemy.model->LastDamageSource(), DamageSource::UndergroundAttack);
  EXPECT_FALSE(enemy.controller->IsDisconnected());
  EXPECT_EQ(popBacks, 1);
  UndergroundAttackSystem& tallies = System<UndergroundAttackSystem>();
  EXPECT_EQ(tallies.Attacks(), 1);
  EXPECT_EQ(tallies.Caught(), c.captures);
  // One kill however the captures add up, and none for a beast that survives.
  EXPECT_EQ(tallies.Kills(), c.dead ? 1 : 0);
}

// A sand beast starts at 600, so one capture leaves 600 - 65 = 535 and two leave 600 - 2 × 65 =
// 470.
INSTANTIATE_TEST_SUITE_P(Enemies, PitDamageTest,
                         ::testing::Values(DamageCase{"crawler dies", "crawler", 1, 30.0f - 65.0f, true},
                                           DamageCase{"sand beast once", "sand_beast", 1, 535.0f, false},
                                           DamageCase{"sand beast caught twice", "sand_beast", 2, 470.0f,
                                                      false}),
                         NameFromWhat{});

TEST_F(PitTest, AfterTheExplosionNobodyIsPulledOrHurtAndThePullsStopWhereTheyAre) {
  // Still on its way to the mouth when the pit explodes: a pull of 20 s.
  Spawned& early = Spawn("sand_beast", {3.5f, 0.0f, 0.0f});
  // The pit is gone within 5 s, a quarter of the pull, so the beast cannot arrive before the
  // explosion.
  UndergroundAttack& pit = Open(20.0f);
  ASSERT_TRUE(RunUntil([&] { return pit.CaughtCount() == 1; }, 1.0f));
  ASSERT_TRUE(RunUntil([&] { return Vanished(); }, 5.0f));
  EXPECT_FALSE(pit.IsCatching());
  // It started 3.5 away; still being beyond 2.5 shows that the pull ended with the explosion and
  // did not finish.
  EXPECT_GT(glm::distance(early.controller->transform().position(), kPit), 2.5f);
  // Being caught is enough to be hurt: the beast takes the full 65 without having reached the
  // mouth.
  EXPECT_FLOAT_EQ(early.model->Health().Value(), 535.0f);
  // One walking in while the pit shrinks is left alone.
  Spawned& late = Spawn("sand_beast", {0.5f, 0.0f, 0.0f});
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(late.model->Health().Value(), 600.0f);
  EXPECT_FALSE(late.controller->IsDisconnected());
  EXPECT_FALSE(early.controller->IsDisconnected());
  // Still 1, so the late beast was not even counted as a capture.
  EXPECT_EQ(System<UndergroundAttackSystem>().Caught(), 1);
}

TEST_F(PitTest, ACaptureKilledOnItsWayIsLetGoAtOnceAndNotHurtByTheExplosion) {
  Spawned& crawler = Spawn("crawler", {2.0f, 0.0f, 0.0f});
  // The beast on the other side is the control: it proves the explosion did happen and did hurt
  // what was still held.
  Spawned& beast = Spawn("sand_beast", {-2.0f, 0.0f, 0.0f});
  UndergroundAttack& pit = Open();
  ASSERT_TRUE(RunUntil([&] { return pit.CaughtCount() == 2; }, 1.0f));
  // No frame runs between this hit and the next check, so the release must happen inside the
  // damage call.
  crawler.model->Damage(1000.0f, DamageSource::Harpoon);
  // Back on its agent before its controller can go back to the pool.
  EXPECT_FALSE(crawler.controller->IsDisconnected());
  ASSERT_TRUE(RunUntil([&] { return Vanished(); }, 5.0f));
  // An explosion that reached the dead crawler would have replaced this source with its own.
  EXPECT_EQ(crawler.model->LastDamageSource(), DamageSource::Harpoon);
  EXPECT_FLOAT_EQ(beast.model->Health().Value(), 535.0f);
  // The harpoon's kill is not credited to the pit, although the pit had caught the victim.
  EXPECT_EQ(System<UndergroundAttackSystem>().Kills(), 0);
}

TEST_F(PitTest, ThePitStartsFlatAndGrowsToTheWormsRangeThenShrinksAway) {
  UndergroundAttack& pit = Open();
  Transform& ground = engine.scene().Find("GroundHole")->transform();
  EXPECT_FLOAT_EQ(ground.localScale().x, 0.0f);
  // The small allowance covers float rounding as the radius grows towards 4.
  ASSERT_TRUE(RunUntil([&] { return pit._collider.Get()->radius() >= 4.0f - 1e-4f; }, 2.0f));
  // The hole's ground scale equals the collider's radius, so what is drawn matches what catches.
  EXPECT_NEAR(ground.localScale().x, 4.0f, 1e-3f);
  EXPECT_NEAR(ground.localScale().z, 4.0f, 1e-3f);
  RunFor(1.0f);
  EXPECT_TRUE(pit._headTransform.Get()->gameObject().activeSelf());  // chewing
  // The Ref turns false once the object is destroyed, so it can be asked safely afterwards; the
  // plain pit reference cannot be used past that point.
  Ref<GameObject> actor(&pit.gameObject());
  ASSERT_TRUE(RunUntil([&] { return !actor; }, 5.0f));
  EXPECT_EQ(popBacks, 1);
}

}  // namespace
}  // namespace burrow::test
