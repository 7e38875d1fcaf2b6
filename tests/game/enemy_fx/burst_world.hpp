#pragma once
// A small running level for the enemies' bursts: an engine with assets and its render world (which
// advances particles), a context holding both burst spawners under a particle container, and a
// burst prefab at each spawner's address that notes every instance made. Frames are 1/60 s.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemy_fx/enemy_damage_fx_spawner.hpp"
#include "game/enemy_fx/enemy_death_fx_spawner.hpp"
#include "game/enemy_fx/pooled_burst_controller.hpp"
#include "game/frame/context.hpp"

namespace burrow::test {

inline constexpr float kFrame = 1.0f / 60.0f;
// Seconds a burst's particles live: it is back in its pool a frame or two after.
inline constexpr float kBurstLifetime = 0.3f;

class BurstWorld {
 public:
  BurstWorld() {
    RenderWorld::Get(engine);
    RegisterBurst(std::string(EnemyDamageFxSpawner::kDefaultAddress));
    RegisterBurst(std::string(EnemyDeathFxSpawner::kDefaultAddress));
    context.Add(std::make_unique<EnemyDamageFxSpawner>(&fx)).Add(std::make_unique<EnemyDeathFxSpawner>(&fx));
    context.Initialize();
  }
  BurstWorld(const BurstWorld&) = delete;
  BurstWorld& operator=(const BurstWorld&) = delete;
  ~BurstWorld() { context.Clean(); }

  void RegisterBurst(const std::string& address) {
    Assets::Get(engine).RegisterPrefab(address, [this](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Burst");
      ParticleEffect::Settings settings;
      settings.playOnAwake = false;
      settings.loop = false;
      settings.duration = 0.1f;
      settings.startLifetime = kBurstLifetime;
      settings.rateOverTime = 0.0f;
      settings.bursts = {ParticleBurst{0.0f, 12}};
      settings.simulationSpace = ParticleSimulationSpace::World;
      auto& effect = go.AddComponent<ParticleEffect>(settings);
      auto& burst = go.AddComponent<PooledBurstController>();
      burst._particles = Ref<ParticleEffect>(&effect);
      made.push_back(&burst);
      return go;
    });
  }

  EnemyDamageFxSpawner& Hits() { return *context.GetInstanceByType<EnemyDamageFxSpawner>(); }
  EnemyDeathFxSpawner& Deaths() { return *context.GetInstanceByType<EnemyDeathFxSpawner>(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick(kFrame);
  }
  // Frames until every burst has run out and gone back (a lifetime and a few frames more).
  void RunOut() { Frames(static_cast<int>(kBurstLifetime / kFrame) + 4); }
  int Playing() const {
    int playing = 0;
    for (const PooledBurstController* burst : made) playing += burst->gameObject().activeSelf() ? 1 : 0;
    return playing;
  }

  Engine engine;
  Transform& fx = engine.scene().CreateGameObject("ParticleFx").transform();
  Context context;
  std::vector<PooledBurstController*> made;
};

}  // namespace burrow::test
