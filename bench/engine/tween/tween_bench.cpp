// Cost of playing tweens in the steady state, alone and in a full frame with idle behaviours.
// Every global operator new of this binary is counted; each benchmark reports allocations per frame
// (expected: 0 once the tweens run).
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow {
namespace {

constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;

class Idle : public Behaviour {
 protected:
  void Update() override {}
};

// Long infinite yoyo loops: every tween keeps running for the whole benchmark.
void AddFloatTweens(Tweens& tweens, std::vector<float>& values) {
  for (float& v : values) {
    tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
  }
}

void AddMoveTweens(Engine& engine, int count, bool withBehaviour) {
  for (int i = 0; i < count; ++i) {
    GameObject& object = engine.scene().CreateGameObject("mover");
    if (withBehaviour) object.AddComponent<Idle>();
    DOLocalMove(object.transform(), {1.0f, 2.0f, static_cast<float>(i)}, 2.0f).SetLoops(-1, LoopType::Yoyo);
  }
}

// Runs the timed frames and reports the allocations they made.
template <typename Frame>
void Measure(benchmark::State& state, Frame&& frame) {
  for (int i = 0; i < 3; ++i) frame();  // warm-up: every tween started, buffers at their size
  const long long before = AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                          static_cast<double>(state.iterations()));
}

void BM_FloatTweens_Step(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  Tweens& tweens = Tweens::Get(engine);
  std::vector<float> values(kCount, 0.0f);
  AddFloatTweens(tweens, values);
  engine.Tick(kFrame);
  Measure(state, [&] { tweens.OnAfterUpdate(engine); });
  state.SetItemsProcessed(state.iterations() * kCount);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens_Step)->Unit(benchmark::kMicrosecond);

void BM_TransformMoveTweens_Step(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  Tweens& tweens = Tweens::Get(engine);
  AddMoveTweens(engine, kCount, false);
  engine.Tick(kFrame);
  Measure(state, [&] { tweens.OnAfterUpdate(engine); });
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TransformMoveTweens_Step)->Unit(benchmark::kMicrosecond);

void BM_Tick_10kIdleBehaviours(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  for (int i = 0; i < kCount; ++i) engine.scene().CreateGameObject("idle").AddComponent<Idle>();
  Measure(state, [&] { engine.Tick(kFrame); });
}
BENCHMARK(BM_Tick_10kIdleBehaviours)->Unit(benchmark::kMicrosecond);

// The goal frame: 10 000 behaviours, each on an object whose local position is tweened.
void BM_Tick_10kBehaviours_10kMoveTweens(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  Tweens::Get(engine);
  AddMoveTweens(engine, kCount, true);
  Measure(state, [&] { engine.Tick(kFrame); });
}
BENCHMARK(BM_Tick_10kBehaviours_10kMoveTweens)->Unit(benchmark::kMicrosecond);

// The same with half the tweens on plain floats (UI fades and fills).
void BM_Tick_10kBehaviours_5kMove_5kFloatTweens(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  Tweens& tweens = Tweens::Get(engine);
  for (int i = 0; i < kCount / 2; ++i) engine.scene().CreateGameObject("idle").AddComponent<Idle>();
  AddMoveTweens(engine, kCount / 2, true);
  std::vector<float> values(kCount / 2, 0.0f);
  AddFloatTweens(tweens, values);
  Measure(state, [&] { engine.Tick(kFrame); });
}
BENCHMARK(BM_Tick_10kBehaviours_5kMove_5kFloatTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
