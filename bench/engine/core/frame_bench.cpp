// One engine frame with many behaviours that do nothing: the fixed cost of the frame loop per
// behaviour (passes, execution order, liveness checks).

#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"

namespace burrow {
namespace {

class Idle final : public Behaviour {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameOfIdleBehaviours(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine.scene().CreateGameObject("idle").AddComponent<Idle>();
  engine.Tick(1.0f / 60.0f);  // everything has started
  const long long before = AllocationCount();
  for (auto _ : state) engine.Tick(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfIdleBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObject(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  for (auto _ : state) {
    GameObject& go = engine.scene().CreateGameObject("temp");
    go.AddComponent<Idle>();
    engine.scene().Destroy(go);
    engine.scene().FlushDestroyed();
  }
}
BENCHMARK(BM_CreateAndDestroyObject);

// A wave of objects gone in one frame (a level torn down, a crowd swallowed) among others that stay.
void BM_DestroyManyInOneFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const auto count = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < count; ++i) engine.scene().CreateGameObject("stays").AddComponent<Idle>();
  std::vector<GameObject*> wave;
  for (auto _ : state) {
    state.PauseTiming();
    wave.clear();
    for (int i = 0; i < count; ++i) {
      GameObject& go = engine.scene().CreateGameObject("goes");
      go.AddComponent<Idle>();
      wave.push_back(&go);
    }
    state.ResumeTiming();
    for (GameObject* go : wave) engine.scene().Destroy(*go);
    engine.scene().FlushDestroyed();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyManyInOneFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
