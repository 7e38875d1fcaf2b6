// A scrapper made from its prefab on the default level, read the way the player sees it: a hit
// flashes it and puts the thin health bar over it (in the UI tree `burrow --dump-ui` writes), a
// fatal hit takes the bar away, puffs, shrinks it to nothing and hands it back to its pool.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_fx_controller.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/enemy_fx/pooled_burst_controller.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kBarFill = "RearHUD/EnemyHealthBar/Track/Fill";
constexpr const char* kBarLoot = "RearHUD/EnemyHealthBar/Loot/Resource0/Amount text=\"10\"";

// On the home platform, in front of the hero's start, so the camera shows it.
class HomeArea final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return {4.0f, 0.0f, -24.0f}; }
  float WanderRadius() const override { return 2.0f; }
  float LeashRadius() const override { return 20.0f; }
};

class EnemyPrefabLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentData::SetRoot(dir.Path());
    const LevelSceneResult result = BuildDefaultLevel(engine);
    ASSERT_TRUE(result.loaded);
    RunFor(0.1f);
    enemies = LevelContext::GetContext()->GetInstanceByType<EnemySystem>();
    ASSERT_NE(enemies, nullptr);
    model = enemies->GetModel("scrapper", key);
    ASSERT_NE(model, nullptr);
    enemies->SpawnEnemyController(*model, [this](EnemyController& made) {
      made.transform().setPosition(area.Center());
      made.Setup(*model, area, *LevelContext::GetContext());
      enemy = &made;
    });
    RunFor(0.5f);  // made, and popped in
    ASSERT_NE(enemy, nullptr);
  }
  void TearDown() override {
    engine.Quit();
    PersistentData::SetRoot({});
  }

  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }
  std::string Tree() { return UiTreeText::Format(SceneCanvas::Main(engine.scene())->canvas()); }
  bool Shows(const std::string& line) { return Tree().find(line) != std::string::npos; }

  test::TempDir dir;
  LogCapture log;
  Engine engine;
  HomeArea area;
  ObservableValue<bool> key{false};
  EnemySystem* enemies = nullptr;
  std::unique_ptr<EnemyModel> model;
  std::unique_ptr<EnemyModel> next;  // lives as long as the level, as a spawner's would
  EnemyController* enemy = nullptr;
};

TEST_F(EnemyPrefabLevelTest, AHitScrapperShowsItsBarAndADeadOneShrinksAwayIntoItsPool) {
  Transform& body = enemy->VisualController()->transform();
  EXPECT_FLOAT_EQ(body.localScale().x, 1.0f);
  const int live = enemies->LiveCount();  // the level's own spawners keep theirs
  EXPECT_FALSE(Shows(kBarFill));          // at full health there is no bar
  EnemyFxController& fx = *enemy->VisualController()->_effectsController;

  model->Damage(20.0f, DamageSource::Hero);
  EXPECT_FLOAT_EQ(fx.FlashIntensity(), 1.0f);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(fx.FlashIntensity(), 0.0f);  // a flash, not a tint
  EXPECT_TRUE(Shows(kBarFill)) << Tree();
  EXPECT_TRUE(Shows(kBarLoot)) << Tree();  // the one sure pile of 10 scrap
  const UiNode* bar =
      SceneCanvas::Main(engine.scene())->canvas().Layer(Canvas::kRearHudLayer)->FindChild("EnemyHealthBar");
  ASSERT_NE(bar, nullptr);
  const UiNode* track = bar->FindChild("Track");
  ASSERT_NE(track, nullptr);
  const UiNode* fill = track->FindChild("Fill");
  ASSERT_NE(fill, nullptr);
  // 40 of the row's 60 health left.
  EXPECT_NEAR(fill->Size().x / track->Size().x, 40.0f / 60.0f, 0.01f);

  model->Damage(100.0f, DamageSource::Hero);
  RunFor(kFrame);
  EXPECT_FALSE(Shows(kBarFill)) << Tree();  // the fatal hit takes the bar at once
  // The death puff is the level's pooled burst in the scrapper's colour (made a frame after it is
  // first asked for); the body's own puff stays still, so one death shows one puff.
  ParticleEffect* puff = fx._deathParticles.Get();
  ASSERT_NE(puff, nullptr);
  EXPECT_FALSE(puff->isPlaying());
  EXPECT_TRUE(enemy->gameObject().activeSelf());  // still shrinking
  EXPECT_LT(body.localScale().x, 1.0f);
  RunFor(kFrame);
  const PooledBurstController* burst = nullptr;
  for (const PooledBurstController* made : engine.scene().FindObjectsOfType<PooledBurstController>()) {
    if (made->gameObject().name() == "EnemyDeathBurst") burst = made;
  }
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_EQ(burst->_particles.Get()->settings().startColor, puff->settings().startColor);
  // Where the body was at its death (it may have slid a step since).
  EXPECT_LT(glm::distance(burst->transform().position(), puff->transform().position()), 0.3f);
  RunFor(0.5f);
  EXPECT_FALSE(burst->gameObject().activeSelf());  // back in its pool
  EXPECT_FLOAT_EQ(body.localScale().x, 0.0f);
  EXPECT_TRUE(model->Freed());
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_EQ(enemies->LiveCount(), live - 1);
  // Pooled: the next scrapper is that same object, lent at once and whole again.
  next = enemies->GetModel("scrapper", key);
  EnemyController* lent = nullptr;
  enemies->SpawnEnemyController(*next, [&](EnemyController& made) {
    made.Setup(*next, area, *LevelContext::GetContext());
    lent = &made;
  });
  EXPECT_EQ(lent, enemy);
  EXPECT_TRUE(enemy->gameObject().activeSelf());
}

}  // namespace
}  // namespace burrow
