// Effects in view at once: looping dust and sparkle streams and bursts, advanced by the render
// world every frame (birth, gravity, ageing, death), with a visibility pass over all renderers.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/random/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace burrow {
namespace {

void BM_EffectsFrame(benchmark::State& state) {
  const int effects = static_cast<int>(state.range(0));
  Random::Default().Seed(7);
  Engine engine;
  Camera camera;
  camera.setPosition({0.0f, 20.0f, -30.0f});
  RenderWorld& world = RenderWorld::Get(engine);
  world.setCamera(&camera);
  ParticleEffect::Settings settings;
  settings.rateOverTime = 50.0f;
  settings.startLifetime = 2.0f;  // about 100 live particles each
  settings.gravityModifier = 0.5f;
  settings.bursts = {{0.0f, 20}};
  for (int i = 0; i < effects; ++i) {
    GameObject& object = engine.scene().CreateGameObject("Fx" + std::to_string(i));
    object.transform().setPosition(
        {static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 3.0f});
    object.AddComponent<ParticleEffect>(settings);
    object.AddComponent<TrailRenderer>();
    GameObject& body = engine.scene().CreateGameObject("Body" + std::to_string(i), &object.transform());
    body.AddComponent<MeshRenderer>(Primitive::Capsule);
  }
  engine.Run(180);  // warm up to steady counts
  for (auto _ : state) engine.Tick(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * effects);
  world.setCamera(nullptr);
}
BENCHMARK(BM_EffectsFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
