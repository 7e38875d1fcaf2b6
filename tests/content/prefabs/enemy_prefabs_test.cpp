// Every enemy row the game ships has a prefab that builds into a wired enemy: controller, agent,
// collider on the enemy layer, an animator the visual controller drives (with the blow at the
// clip's event, once per attack), a target point over the head and HUD prefabs that exist.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/level/default_level.hpp"
#include "content/prefabs/enemy_prefabs.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemies_config.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_fx_controller.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/enemy_visual_controller.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {
namespace {

class EnemyPrefabsTest : public ::testing::Test {
 protected:
  static Assets& Prepared(Engine& engine) {
    PrepareEngine(engine);
    return Assets::Get(engine);
  }
  void SetUp() override {
    std::optional<EnemiesConfig> config =
        EnemiesConfig::Load("config/enemies.csv", "config/resource_drops.csv", "config/item_drops.csv");
    ASSERT_TRUE(config.has_value());
    system = std::make_unique<EnemySystem>(std::move(*config));
    rows = system->Config().Enemies().Entries();
    ASSERT_EQ(rows.size(), 6u);
  }

  EnemyController& Build(const EnemyConfigEntry& row) {
    GameObject* made = assets.Instantiate(row.PrefabAddress());
    EXPECT_NE(made, nullptr) << row.PrefabAddress();
    EnemyController* controller = made != nullptr ? made->GetComponent<EnemyController>() : nullptr;
    EXPECT_NE(controller, nullptr) << row.PrefabAddress();
    return *controller;
  }

  LogCapture log;
  Engine engine;
  Assets& assets = Prepared(engine);
  std::vector<const EnemyConfigEntry*> rows;
  std::unique_ptr<EnemySystem> system;
  ObservableValue<bool> key{false};
};

TEST_F(EnemyPrefabsTest, EveryShippedRowBuildsAWiredEnemyOnTheEnemyLayer) {
  std::set<std::tuple<float, float, float>> bodyColours;
  for (const EnemyConfigEntry* row : rows) {
    SCOPED_TRACE(row->Id());
    EnemyController& enemy = Build(*row);
    const GameObject& root = enemy.gameObject();
    ASSERT_NE(enemy.Agent(), nullptr);
    EXPECT_FALSE(enemy.Agent()->enabled());  // until the enemy system runs it
    EXPECT_FALSE(enemy.Agent()->updateRotation());
    EXPECT_GT(enemy.Agent()->speed(), 0.0f);
    EXPECT_GT(enemy.Agent()->stoppingDistance(), 0.0f);
    // Close enough to hit once it stops.
    if (row->MeleeRadius() > 0.0f) {
      EXPECT_LT(enemy.Agent()->stoppingDistance(), row->MeleeRadius());
    }
    ASSERT_NE(enemy._collider.Get(), nullptr);
    EXPECT_EQ(enemy._collider->gameObject().layer(), EnemyLayer());
    EXPECT_EQ(Physics::Get(engine).layers().Name(EnemyLayer()), "Enemy");
    EXPECT_GT(enemy.Radius(), 0.2f);
    // The target point floats over the body, which the HUD pieces must not cover.
    ASSERT_NE(enemy._targetPoint.Get(), nullptr);
    EXPECT_GT(enemy.TargetPoint().position().y, root.transform().position().y + 0.5f);
    EXPECT_TRUE(assets.HasPrefab(enemy._enemyViewPrefab)) << enemy._enemyViewPrefab;
    EXPECT_TRUE(assets.HasPrefab(enemy._questMarkerPrefab)) << enemy._questMarkerPrefab;

    EnemyVisualController* visual = enemy.VisualController();
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->GetAnimator(), nullptr);
    EXPECT_EQ(visual->_agent.Get(), enemy.Agent());
    ASSERT_NE(visual->_effectsController.Get(), nullptr);
    EXPECT_NE(visual->_effectsController->_deathParticles.Get(), nullptr);
    auto* body = dynamic_cast<MeshRenderer*>(visual->_renderer.Get());
    ASSERT_NE(body, nullptr);
    const Color colour = body->material().color();
    EXPECT_TRUE(bodyColours.emplace(colour.r, colour.g, colour.b).second) << "a body colour shared";
  }
}

// The visual controller's states as the animator plays them, and the blows each attack lands.
TEST_F(EnemyPrefabsTest, TheAnimatorFollowsTheVisualStatesAndLandsOneBlowPerAttack) {
  for (const EnemyConfigEntry* row : rows) {
    SCOPED_TRACE(row->Id());
    EnemyVisualController& visual = *Build(*row).VisualController();
    Animator& animator = *visual.GetAnimator();
    int blows = 0;
    visual.OnAttackClipEvent().Observe(Callback<void()>::Bind(&blows, [&blows] { ++blows; }));
    auto state = [&] { return std::string(animator.GetCurrentAnimatorStateInfo().name); };
    EXPECT_EQ(state(), "Idle");
    visual.SetWalking();
    animator.Advance(0.1f);
    EXPECT_EQ(state(), "Walk");
    EXPECT_EQ(blows, 0);

    const bool ranged = row->RangedSpeed() > 0.0f;
    const float seconds = ranged ? row->RangedSpeed() : row->MeleeSpeed();
    if (ranged) {
      visual.SetRangedAttacking(1.0f / seconds);
    } else {
      visual.SetMeleeAttacking(1.0f / seconds);
    }
    animator.Advance(0.01f);
    EXPECT_EQ(state(), ranged ? "RangedAttack" : "MeleeAttack");
    // One clip lasts the row's seconds between attacks: three of them land three blows.
    for (int step = 0; step < 300; ++step) animator.Advance(3.0f * seconds / 300.0f);
    EXPECT_EQ(blows, 3);
    visual.SetIdle();
    animator.Advance(0.1f);
    EXPECT_EQ(state(), "Idle");
  }
}

TEST_F(EnemyPrefabsTest, OnlyABruteThatCarriesTheKeyShowsIt) {
  const EnemyConfigEntry* brute = system->Config().Enemies().GetById("brute");
  ASSERT_NE(brute, nullptr);
  EnemyController& enemy = Build(*brute);
  EnemyFxController& fx = *enemy.VisualController()->_effectsController;
  GameObject* badge = fx._carriedItemBadge.Get();
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->activeSelf());  // nothing carried before a model says so
  std::unique_ptr<EnemyModel> carrying = system->GetModel("brute", key);
  ASSERT_NE(carrying, nullptr);
  fx.Setup(*carrying);
  EXPECT_TRUE(badge->activeSelf());
  // The same prefab pooled for a row without the key drops it from its back.
  std::unique_ptr<EnemyModel> plain = system->GetModel("scrapper", key);
  fx.Setup(*plain);
  EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
}  // namespace burrow
