// A pack dying at once: 100 enemy bodies play their death in one frame, each taking a pooled burst
// in its colour, and the engine runs that frame (the bursts emit and simulate). The bursts then run
// out and go back to their pool outside the timing. Every global operator new of this binary is
// counted; once the pool is warm the frame of the deaths is expected to allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/log/debug.hpp"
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

constexpr float kFrame = 1.0f / 60.0f;

ParticleEffect::Settings Burst(Color color) {
  ParticleEffect::Settings settings;
  settings.playOnAwake = false;
  settings.loop = false;
  settings.duration = 0.1f;
  settings.startLifetime = 0.32f;
  settings.startSpeed = 3.0f;
  settings.startSize = 0.3f;
  settings.startColor = color;
  settings.rateOverTime = 0.0f;
  settings.bursts = {ParticleBurst{0.0f, 18}};
  settings.maxParticles = 18;
  settings.simulationSpace = ParticleSimulationSpace::World;
  return settings;
}

GameObject& MakeBurst(Scene& scene) {
  GameObject& go = scene.CreateGameObject("EnemyDeathBurst");
  go.AddComponent<PooledBurstController>()._particles =
      Ref<ParticleEffect>(&go.AddComponent<ParticleEffect>(Burst(Colors::White)));
  return go;
}

class DyingPack {
 public:
  explicit DyingPack(int count) {
    Debug::SetConsoleEnabled(false);
    RenderWorld::Get(engine);
    Tweens::Get(engine);
    Assets::Get(engine).RegisterPrefab(std::string(EnemyDeathFxSpawner::kDefaultAddress), &MakeBurst);
    Assets::Get(engine).RegisterPrefab(std::string(EnemyDamageFxSpawner::kDefaultAddress), &MakeBurst);
    context.Add(std::make_unique<EnemyDamageFxSpawner>(&fx)).Add(std::make_unique<EnemyDeathFxSpawner>(&fx));
    context.Initialize();
    for (int i = 0; i < count; ++i) {
      GameObject& root = engine.scene().CreateGameObject("Enemy");
      root.transform().setPosition(
          {static_cast<float>(i % 10) * 2.0f, 0.0f, static_cast<float>(i / 10) * 2.0f});
      GameObject& puff = engine.scene().CreateGameObject("DeathPuff", &root.transform());
      puff.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
      const Color color{0.2f + 0.006f * static_cast<float>(i), 0.4f, 0.6f, 1.0f};
      auto& effect = puff.AddComponent<ParticleEffect>(Burst(color));
      auto& body =
          engine.scene().CreateGameObject("Visual", &root.transform()).AddComponent<EnemyFxController>();
      body._deathParticles = Ref<ParticleEffect>(&effect);
      body.Setup(model, &context);
      bodies.push_back(&body);
    }
  }
  ~DyingPack() { context.Clean(); }

  void Die() {
    for (EnemyFxController* body : bodies) body->PlayDeath();
    engine.Tick(kFrame);
  }
  // Long enough for every burst to run out and go back.
  void RunOut() {
    for (int i = 0; i < 24; ++i) engine.Tick(kFrame);
  }

  Engine engine;
  Transform& fx = engine.scene().CreateGameObject("ParticleFx").transform();
  Context context;
  EnemyConfigEntry row{"crawler", "Enemies/Crawler", EnemyCombatType::Horde};
  ObservableValue<bool> key{false};
  EnemyModel model{row, key, {}, {}};
  std::vector<EnemyFxController*> bodies;
};

void BM_EnemyDeathBurstsFrame(benchmark::State& state) {
  DyingPack pack(static_cast<int>(state.range(0)));
  pack.Die();  // the first deaths make the bursts
  pack.RunOut();
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = ThreadAllocationCount();
    pack.Die();
    allocations += ThreadAllocationCount() - before;
    state.PauseTiming();
    pack.RunOut();
    state.ResumeTiming();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["bursts made"] =
      benchmark::Counter(static_cast<double>(pack.context.GetInstanceByType<EnemyDeathFxSpawner>()->Made()));
}

BENCHMARK(BM_EnemyDeathBurstsFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
