// N live enemies: one physics step and one frame of the enemy system (behaviours, data refresh,
// visuals), without crowd movement (no navigation mesh, so agents stand still). A third of them
// stand within reach of the hero and swing, the rest wander. Every global operator new of this
// binary is counted; the steady state is expected to allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {
namespace {

constexpr const char* kAddress = "Bench/Enemy";

class BenchArea final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return glm::vec3(0.0f); }
  float WanderRadius() const override { return 30.0f; }
  float LeashRadius() const override { return 60.0f; }
};

GameObject& MakeEnemy(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Enemy");
  go.AddComponent<NavMeshAgent>();
  go.AddComponent<SphereCollider>(0.5f);
  Animator& animator = go.AddComponent<Animator>();
  AnimatorController controller("Enemy");
  controller.AddBool("IsWalking").AddBool("IsMeleeAttacking").AddBool("IsRangedAttacking");
  controller.AddFloat("Movement").AddFloat("AttackSpeed", 1.0f);
  controller.AddState("Idle", 1.0f).Loop();
  controller.AddState("Attack", 1.3f).Loop().SpeedParameter("AttackSpeed").Event(0.5f, "AttackClipEvent");
  controller.AddTransition("Idle", "Attack").If("IsMeleeAttacking");
  controller.AddTransition("Attack", "Idle").IfNot("IsMeleeAttacking");
  animator.SetController(controller);
  go.AddComponent<EnemyVisualController>();
  go.AddComponent<EnemyController>();
  return go;
}

struct World {
  explicit World(int count) {
    Debug::SetConsoleEnabled(false);
    Assets::Get(engine).RegisterPrefab(kAddress, MakeEnemy);
    std::vector<EnemyConfigEntry> rows;
    rows.emplace_back("bench", kAddress, EnemyCombatType::Foot);
    context.Add(std::make_unique<EnemySystem>(EnemiesConfig(ConfigTable(std::move(rows)),
                                                            MultiConfigTable<ResourceDropConfigEntry>(),
                                                            MultiConfigTable<ItemDropConfigEntry>())));
    context.Initialize();
    system = context.GetInstanceByType<EnemySystem>();
    for (int i = 0; i < count; ++i) {
      models.push_back(system->GetModel("bench", key));
      // Every third one within melee reach of the hero (at the origin), the rest spread about.
      const float radius = i % 3 == 0 ? 1.0f : 5.0f + static_cast<float>(i % 25);
      const float angle = static_cast<float>(i) * 2.39996f;
      const glm::vec3 position(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
      system->SpawnEnemyController(*models.back(), [this, position](EnemyController& enemy) {
        enemy.transform().setPosition(position);
        enemy.Setup(*models[placed++], area, context);
      });
    }
    engine.Tick(1.0f / 60.0f);
  }
  ~World() {
    context.Clean();
    engine.Quit();
  }

  Engine engine;
  Context context;
  EnemySystem* system = nullptr;
  ObservableValue<bool> key{false};
  BenchArea area;
  std::vector<std::unique_ptr<EnemyModel>> models;
  size_t placed = 0;
};

void BM_EnemyStepAndFrame(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  if (world.system->LiveCount() != state.range(0)) {
    state.SkipWithError("not every enemy came alive");
    return;
  }
  float time = 1.0f;
  // Warm-up: every behaviour has chosen what it does once.
  for (int i = 0; i < 10; ++i, time += 0.02f) {
    world.system->OnFixedUpdate(time, 0.02f);
    world.system->OnUpdate(time, 1.0f / 60.0f);
  }
  const long long before = AllocationCount();
  for (auto _ : state) {
    world.system->OnFixedUpdate(time, 0.02f);
    world.system->OnUpdate(time, 1.0f / 60.0f);
    time += 0.02f;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EnemyStepAndFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
