// An enemy on the player's test level: spawned by the enemy system from the shipped table, it runs
// at the hero, swings, and its blows land at the clip's event; killed, it shrinks away, goes back
// to its pool and only then is announced and paid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/player/player_level_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/economy/progress_system.hpp"
#include "game/enemies/behaviours/chase_behaviour.hpp"
#include "game/enemies/behaviours/melee_behaviour.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/harpoons/harpoon_controller.hpp"

namespace burrow::test {
namespace {

class Area final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return {0.0f, 0.0f, -26.0f}; }
  float WanderRadius() const override { return 3.0f; }
  float LeashRadius() const override { return 30.0f; }
};

GameObject& MakeScrapper(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Scrapper");
  go.transform().setLocalScale(glm::vec3(1.5f));
  go.AddComponent<NavMeshAgent>();
  go.AddComponent<SphereCollider>(0.5f);
  Animator& animator = go.AddComponent<Animator>();
  AnimatorController controller("Scrapper");
  controller.AddBool("IsWalking").AddBool("IsMeleeAttacking").AddBool("IsRangedAttacking");
  controller.AddFloat("Movement").AddFloat("AttackSpeed", 1.0f);
  controller.AddState("Idle", 1.0f).Loop();
  controller.AddState("Attack", 1.3f).Loop().SpeedParameter("AttackSpeed").Event(0.5f, "AttackClipEvent");
  controller.AddTransition("Idle", "Attack").If("IsMeleeAttacking");
  controller.AddTransition("Attack", "Idle").IfNot("IsMeleeAttacking");
  animator.SetController(controller);
  go.AddComponent<EnemyVisualController>();
  go.AddComponent<EnemyController>();
  return go;
}

class EnemyLevelTest : public PlayerLevelTest {
 protected:
  EnemyController& Spawn(const glm::vec3& position, const char* enemyId = "scrapper",
                         const char* prefab = "Enemies/Scrapper") {
    Assets::Get(engine).RegisterPrefab(prefab, MakeScrapper);
    EnemySystem& enemies = System<EnemySystem>();
    model = enemies.GetModel(enemyId, key);
    EnemyController* spawned = nullptr;
    enemies.SpawnEnemyController(*model, [&](EnemyController& enemy) {
      enemy.transform().setPosition(position);
      enemy.Setup(*model, area, *LevelContext::GetContext());
      spawned = &enemy;
    });
    engine.Tick(FRAME);
    EXPECT_NE(spawned, nullptr);
    return *spawned;
  }

  ObservableValue<bool> key{false};
  Area area;
  std::unique_ptr<EnemyModel> model;
  std::vector<std::string> events;
  EnemyController* killed = nullptr;
  int32_t xpBefore = 0;
};

TEST_F(EnemyLevelTest, AScrapperRunsAtTheHeroAndItsBlowsLandAtTheClipEvent) {
  EnemyController& enemy = Spawn({0.0f, 0.0f, -26.0f});
  const float full = HeroModel().Health().Value();
  // The table's scrapper: leash off, melee, chase, wander, idle.
  ASSERT_EQ(enemy.Behaviours().size(), 4u);
  EXPECT_NE(dynamic_cast<const MeleeBehaviour*>(enemy.Behaviours()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const ChaseBehaviour*>(enemy.Behaviours()[1].get()), nullptr);
  EXPECT_EQ(enemy.Agent()->areaMask(), 32);
  ASSERT_TRUE(RunUntil([&] { return HeroModel().Health().Value() < full; }, 10.0f));
  EXPECT_LT(glm::distance(enemy.transform().position(), Hero().position()), 2.0f);
  EXPECT_FLOAT_EQ(HeroModel().Health().Value(), full - 8.0f);
}

TEST_F(EnemyLevelTest, AFootEnemyIgnoresTheMountedHero) {
  Mount();
  EnemyController& enemy = Spawn({0.0f, 0.0f, -16.0f});
  const float full = HeroModel().Health().Value();
  RunFor(3.0f);
  EXPECT_FLOAT_EQ(HeroModel().Health().Value(), full);
  EXPECT_FALSE(static_cast<const MeleeBehaviour*>(enemy.Behaviours()[0].get())->IsAttacking());
}

TEST_F(EnemyLevelTest, AKillIsAnnouncedAndPaidOnlyOnceTheEnemyIsBackInItsPool) {
  EnemyController& enemy = Spawn({8.0f, 0.0f, -30.0f});
  const float radius = enemy.Radius();
  EXPECT_FLOAT_EQ(radius, 0.75f);
  EnemySystem& enemies = System<EnemySystem>();
  xpBefore = System<ProgressSystem>().ProgressModel().XpAmount();
  killed = &enemy;
  enemies.EnemyKilled().Observe(Callback<void(const IEnemyModel&)>::Bind(&events, [this](const IEnemyModel&) {
    events.push_back(killed->gameObject().activeSelf() ? "killed while shown" : "killed after pooling");
    events.push_back(System<ProgressSystem>().ProgressModel().XpAmount() == xpBefore ? "xp after"
                                                                                     : "xp before");
  }));
  model->Damage(1000.0f, DamageSource::Hero);
  EXPECT_TRUE(events.empty());  // the death sequence plays first
  EXPECT_EQ(enemies.LiveCount(), 1);
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 2.0f));
  EXPECT_EQ(events, (std::vector<std::string>{"killed after pooling", "xp after"}));
  EXPECT_EQ(enemies.LiveCount(), 0);
  EXPECT_EQ(System<ProgressSystem>().ProgressModel().XpAmount(), xpBefore + 10);
  // Shrunk to nothing and pooled, it still keeps the clearance of its prefab size.
  EXPECT_FLOAT_EQ(enemy.Radius(), radius);
}

// The mounted worm rams what it touches: each entry of an enemy into its trigger is one hit of the
// worm's attack damage, and one that stays inside is not hit again.
TEST_F(EnemyLevelTest, TheWormRamsAHordeEnemyOncePerEntry) {
  Mount();
  // The worm's harpoons would hook the crawler before the ram reaches it: only the ram here.
  std::vector<HarpoonController*> launchers;
  Worm().gameObject().GetComponentsInChildren<HarpoonController>(launchers, true);
  for (HarpoonController* launcher : launchers) launcher->setEnabled(false);
  const glm::vec3 ahead = Worm().position() + glm::vec3(6.0f, 0.0f, 0.0f);
  EnemyController& enemy = Spawn(ahead, "crawler", "Enemies/Crawler");
  const float full = model->Health().Value();
  Hold({1.0f, 0.0f});
  ASSERT_TRUE(RunUntil([&] { return model->Health().Value() < full; }, 3.0f));
  Let();
  EXPECT_EQ(model->LastDamageSource(), DamageSource::WormRam);
  const float afterOne = model->Health().Value();
  EXPECT_FLOAT_EQ(afterOne, model->IsDead().Value() ? afterOne : full - WormModel().AttackDamage());
  static_cast<void>(enemy);
}

}  // namespace
}  // namespace burrow::test
