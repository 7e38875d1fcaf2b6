// A level's worth of animated enemies: every frame each one gets its movement parameter by name (as
// the enemy visuals do) and the engine's animator service advances them, firing attack-clip events.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_service.hpp"
#include "engine/core/engine.hpp"

namespace burrow {
namespace {

AnimatorController EnemyController() {
  AnimatorController controller("Enemy");
  controller.AddBool("IsWalking")
      .AddFloat("Movement")
      .AddBool("IsMeleeAttacking")
      .AddBool("IsRangedAttacking");
  controller.AddFloat("AttackSpeed", 1.0f);
  controller.AddState("Idle", 2.0f).Loop();
  controller.AddState("Walk", 0.8f).Loop();
  controller.AddState("Melee", 1.3f).Loop().SpeedParameter("AttackSpeed").Event(0.5f, "AttackClipEvent");
  controller.AddTransition("Idle", "Walk").If("IsWalking");
  controller.AddTransition("Walk", "Idle").IfNot("IsWalking");
  controller.AddAnyStateTransition("Melee").If("IsMeleeAttacking");
  controller.AddTransition("Melee", "Idle").IfNot("IsMeleeAttacking").ExitTime(1.0f);
  return controller;
}

void BM_AnimatorFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  AnimatorService::Get(engine);
  const AnimatorController controller = EnemyController();
  std::vector<Animator*> animators;
  int blows = 0;  // the listeners' work, kept so the calls are not optimised away
  for (int i = 0; i < count; ++i) {
    GameObject& object = engine.scene().CreateGameObject("Enemy" + std::to_string(i));
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.AddEventListener("AttackClipEvent", object, [&blows] { ++blows; });
    // A third walk, a third fight, a third stand.
    animator.SetBool("IsWalking", i % 3 == 0);
    animator.SetBool("IsMeleeAttacking", i % 3 == 1);
    animators.push_back(&animator);
  }
  float movement = 0.0f;
  for (auto _ : state) {
    movement = movement > 3.0f ? 0.0f : movement + 0.01f;
    for (Animator* animator : animators) animator->SetFloat("Movement", movement);
    engine.Tick(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(blows);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
