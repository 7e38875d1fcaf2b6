/*
 * Checks which particles an enemy shows when it is hit or dies, with and without the pooled burst
 * spawners in the level's context. The fixture registers a recording prefab at each spawner's
 * default address and builds a body that has a death puff of its own. A test first initialises the
 * context, through WithBursts or empty, then hands it to the effects controller in Setup, plays
 * effects and ticks the engine before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/enemies/enemy_config_entry.hpp"
#include "game/enemies/enemy_fx_controller.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemy_fx/enemy_damage_fx_spawner.hpp"
#include "game/enemy_fx/enemy_death_fx_spawner.hpp"
#include "game/enemy_fx/pooled_burst_controller.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {
namespace {

const Color kRust{0.8f, 0.4f, 0.2f, 1.0f};

// An enemy's body as the prefabs build it (its own puff in its colour at the body's middle, the
// effects controller on the visual), and a level whose context may hold the pooled bursts.
class EnemyFxBurstsTest : public ::testing::Test {
 protected:
  EnemyFxBurstsTest() {
    // The returned objects are not needed here; the calls are made for the engine's sake, whose
    // render world advances the particles on each tick.
    RenderWorld::Get(engine);
    Tweens::Get(engine);
    for (std::string_view address :
         {EnemyDamageFxSpawner::kDefaultAddress, EnemyDeathFxSpawner::kDefaultAddress}) {
      // The factory runs after this loop has ended, so address is captured by value. It adds to
      // bursts once per instance made, not once per play, which is what lets the tests count
      // instances.
      Assets::Get(engine).RegisterPrefab(std::string(address), [this, address](Scene& scene) -> GameObject& {
        GameObject& go = scene.CreateGameObject(std::string(address));
        ParticleEffect::Settings settings;
        settings.playOnAwake = false;
        settings.loop = false;
        settings.bursts = {ParticleBurst{0.0f, 6}};
        settings.rateOverTime = 0.0f;
        go.AddComponent<ParticleEffect>(settings);
        bursts.push_back(&go.AddComponent<PooledBurstController>());
        return go;
      });
    }
    root.transform().setPosition({4.0f, 0.0f, -3.0f});
    ParticleEffect::Settings puffSettings;
    puffSettings.playOnAwake = false;
    puffSettings.loop = false;
    puffSettings.startColor = kRust;
    puffSettings.bursts = {ParticleBurst{0.0f, 18}};
    puffSettings.rateOverTime = 0.0f;
    GameObject& puffObject = engine.scene().CreateGameObject("DeathPuff", &root.transform());
    // With the root at (4, 0, -3) this puts the puff at (4, 0.6, -3), the position expected of the
    // pooled bursts.
    puffObject.transform().setLocalPosition({0.0f, 0.6f, 0.0f});
    puff = &puffObject.AddComponent<ParticleEffect>(puffSettings);
    GameObject& visual = engine.scene().CreateGameObject("Visual", &root.transform());
    fx = &visual.AddComponent<EnemyFxController>();
    fx->_deathParticles = Ref<ParticleEffect>(puff);
  }
  // The body runs before any member is destroyed, so the context is cleaned while the engine and
  // the particle parent still exist.
  ~EnemyFxBurstsTest() override { context.Clean(); }

  // Takes the place of a plain context.Initialize(): the spawners have to be added before that
  // call.
  void WithBursts() {
    context.Add(std::make_unique<EnemyDamageFxSpawner>(&fxParent))
        .Add(std::make_unique<EnemyDeathFxSpawner>(&fxParent));
    context.Initialize();
  }

  // Members are built from top to bottom, and the order counts: the log captures from before the
  // engine exists, fxParent and root are made in the engine's scene, and model is built from row
  // and key.
  LogCapture log;
  Engine engine;
  Transform& fxParent = engine.scene().CreateGameObject("ParticleFx").transform();
  Context context;
  GameObject& root = engine.scene().CreateGameObject("Scrapper");
  ParticleEffect* puff = nullptr;
  EnemyFxController* fx = nullptr;
  std::vector<PooledBurstController*> bursts;
  EnemyConfigEntry row{"scrapper", "Enemies/Scrapper", EnemyCombatType::Foot};
  ObservableValue<bool> key{false};
  EnemyModel model{row, key, {}, {}};
};

TEST_F(EnemyFxBurstsTest, WithTheLevelsBurstsAHitSparksAndTheDeathPuffComesFromThePoolInTheEnemysColour) {
  WithBursts();
  fx->Setup(model, &context);
  fx->PlayDamage();
  engine.Tick(1.0f / 60.0f);
  ASSERT_EQ(bursts.size(), 1u);
  fx->PlayDeath();
  engine.Tick(1.0f / 60.0f);
  // The death adds a second instance, as its burst comes from the other spawner's address and
  // cannot reuse the one made for the hit.
  ASSERT_EQ(bursts.size(), 2u);
  for (const PooledBurstController* burst : bursts) {
    EXPECT_EQ(burst->transform().position(), glm::vec3(4.0f, 0.6f, -3.0f));
    EXPECT_EQ(burst->_particles.Get()->settings().startColor, kRust);
    EXPECT_TRUE(burst->IsPlaying());
  }
  // The pooled puff stands in for the body's own: one puff per death, not two.
  EXPECT_FALSE(puff->isPlaying());
  // The flash still plays on every hit.
  EXPECT_GT(fx->FlashIntensity(), 0.0f);
}

TEST_F(EnemyFxBurstsTest, WithoutThemTheBodysOwnPuffPlaysAndNothingIsMissed) {
  context.Initialize();
  fx->Setup(model, &context);
  fx->PlayDamage();
  fx->PlayDeath();
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(bursts.empty());
  EXPECT_TRUE(puff->isPlaying());
  // Tool levels leave the bursts out on purpose: no missing-system error.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace burrow
