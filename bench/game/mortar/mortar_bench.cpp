// A barrage: 100 mortar shells in the air every frame, each with its spinning core, smoke trail and
// ground marker, in full engine frames (tweens, trails, particles). Every global operator new of
// this binary is counted; each benchmark reports allocations per frame once the pools are warm
// (goal: 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/log/debug.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/mortar/mortar_hit_projection_controller.hpp"
#include "game/mortar/mortar_hit_projection_spawner.hpp"
#include "game/mortar/mortar_projectile_controller.hpp"
#include "game/mortar/mortar_system.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kInFlight = 100;
constexpr const char* kShell = "Bench/Shell";
constexpr const char* kMarker = "Bench/HitMarker";

GameObject& MakeShell(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Shell");
  auto& shell = go.AddComponent<MortarProjectileController>();
  GameObject& core = scene.CreateGameObject("Core", &go.transform());
  core.AddComponent<MeshRenderer>(Primitive::Sphere, glm::vec3(0.7f));
  shell._rotateTransform = Ref<Transform>(&core.transform());
  auto& trail = go.AddComponent<TrailRenderer>();
  trail.setTime(0.35f);
  trail.setMinVertexDistance(0.2f);
  shell._trailRenderer = Ref<TrailRenderer>(&trail);
  shell._mortarHitFxAddress = kMarker;
  return go;
}

GameObject& MakeMarker(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Marker");
  auto& marker = go.AddComponent<MortarHitProjectionController>();
  marker._decalProjector = Ref<Decal>(&go.AddComponent<Decal>());
  GameObject& fill = scene.CreateGameObject("Fill", &go.transform());
  marker._fillProjector = Ref<Decal>(&fill.AddComponent<Decal>());
  ParticleEffect::Settings burst;
  burst.playOnAwake = false;
  burst.loop = false;
  burst.duration = 0.3f;
  burst.startLifetime = 0.5f;
  burst.rateOverTime = 0.0f;
  burst.bursts = {ParticleBurst{0.0f, 24}};
  GameObject& impact = scene.CreateGameObject("Impact", &go.transform());
  marker._groundImpactParticleSystem = Ref<ParticleEffect>(&impact.AddComponent<ParticleEffect>(burst));
  return go;
}

// The level's pieces the mortar needs; the hero (no player manager) stands at the origin, away from
// every impact, so a frame measures the flights rather than the hero's death.
class Barrage {
 public:
  Barrage() {
    Debug::SetConsoleEnabled(false);
    Assets& assets = Assets::Get(engine);
    Tweens::Get(engine);
    RenderWorld::Get(engine);
    assets.RegisterPrefab(kShell, &MakeShell);
    assets.RegisterPrefab(kMarker, &MakeMarker);
    context.Add(std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{}), nullptr))
        .Add(std::make_unique<MortarSystem>(&loot))
        .Add(std::make_unique<MortarHitProjectionSpawner>(&fx));
    context.Initialize();
    mortar = context.GetInstanceByType<MortarSystem>();
  }
  ~Barrage() { context.Clean(); }

  // One shell from a ring of launchers to a ring of impacts, 20 to 30 units out.
  void Fire(float landDelay) {
    const float a = 0.37f * static_cast<float>(_fired++);
    const glm::vec3 origin{30.0f * std::cos(a), 1.0f, 30.0f * std::sin(a)};
    const glm::vec3 target{20.0f * std::cos(a + 1.0f), 0.0f, 20.0f * std::sin(a + 1.0f)};
    mortar->Launch(kShell, origin, target, landDelay, 10.0f, 2.0f);
  }

  Engine engine;
  Transform& loot = engine.scene().CreateGameObject("Loot").transform();
  Transform& fx = engine.scene().CreateGameObject("ParticleFx").transform();
  Context context;
  MortarSystem* mortar = nullptr;

 private:
  int _fired = 0;
};

template <typename Frame>
void Measure(benchmark::State& state, Frame&& frame) {
  const long long before = AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                          static_cast<double>(state.iterations()));
  state.counters["shells_in_flight"] = kInFlight;
}

// Long flights: the same 100 shells climb and fall for the whole run.
void BM_Mortar_100InFlight(benchmark::State& state) {
  Barrage barrage;
  for (int i = 0; i < kInFlight; ++i) barrage.Fire(1.0e6f);
  for (int i = 0; i < 600; ++i) barrage.engine.Tick(kFrame);  // made, trails at their length
  Measure(state, [&] { barrage.engine.Tick(kFrame); });
}
BENCHMARK(BM_Mortar_100InFlight)->Unit(benchmark::kMicrosecond);

// A steady barrage: 100-frame flights, one shell fired every frame, so 100 are always in the air
// and one lands (burst, shrink, back to the pool) while another leaves the pool.
void BM_Mortar_100InFlight_OneFiredPerFrame(benchmark::State& state) {
  Barrage barrage;
  const float landDelay = static_cast<float>(kInFlight) * kFrame;
  const auto frame = [&] {
    barrage.Fire(landDelay);
    barrage.engine.Tick(kFrame);
  };
  for (int i = 0; i < 20 * kInFlight; ++i) frame();  // every pool and tween slot at its working size
  Measure(state, frame);
}
BENCHMARK(BM_Mortar_100InFlight_OneFiredPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
