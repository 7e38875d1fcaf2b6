// One frame of both harpoon launchers, forced on with 4 hooks each, among N horde enemies:
// - Hooked: every hook holds an enemy, pulling and hitting it (the common frame in a fight);
// - Idle: nothing in reach, so every frame each launcher looks through every enemy for a target
//   (the worst case);
// - BareDistances: the same distances in a plain loop, the floor the idle frame is held against.
// Enemies stand still (their behaviours are not run). Every global operator new of this binary is
// counted; a frame is expected to allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/frame/context.hpp"
#include "game/harpoons/harpoon_controller.hpp"
#include "game/harpoons/harpoon_system.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/worm/nav_mesh_area.hpp"

namespace burrow {
namespace {

constexpr const char* kEnemy = "Bench/Enemy";
constexpr const char* kHook = "Bench/Hook";
constexpr float kFrame = 1.0f / 60.0f;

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
  controller.AddState("Idle", 1.0f).Loop();
  animator.SetController(controller);
  go.AddComponent<EnemyVisualController>();
  go.AddComponent<EnemyController>();
  return go;
}

GameObject& MakeHook(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Hook");
  auto& hook = go.AddComponent<HarpoonHookController>();
  hook._hookRenderers = {Ref<Renderer>(&go.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(0.2f)))};
  hook._ropeRenderer = Ref<LineRenderer>(&go.AddComponent<LineRenderer>());
  hook._numberOfSamples = 14;
  hook._launchYCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  return go;
}

struct World {
  // `inReach`: a sixth of the enemies stand within the ropes' reach, the rest far off; otherwise
  // all are far off.
  World(int count, bool inReach) {
    Debug::SetConsoleEnabled(false);
    Assets::Get(engine).RegisterPrefab(kEnemy, MakeEnemy);
    Assets::Get(engine).RegisterPrefab(kHook, MakeHook);
    NavMeshSource ground;
    ground.surfaces.push_back(
        NavSurface{{{-200, -200}, {200, -200}, {200, 200}, {-200, 200}}, 0.0f, NavMeshArea::Worm, "sand"});
    Navigation::Get(engine).BuildMesh(ground);
    std::vector<EnemyConfigEntry> rows;
    rows.emplace_back("crawler", kEnemy, EnemyCombatType::Horde);
    rows.back().SetNumber("maxHealth", 1e9f);
    context.Add(std::make_unique<AttributeSystem>(ConfigTable(std::vector<StatConfigEntry>{
        {"Count", "4"}, {"Min", "0"}, {"Max", "7"}, {"Damage", "1"}, {"Frequency", "3"}, {"Pull", "0.5"}})));
    context.Add(std::make_unique<EnemySystem>(EnemiesConfig(ConfigTable(std::move(rows)),
                                                            MultiConfigTable<ResourceDropConfigEntry>(),
                                                            MultiConfigTable<ItemDropConfigEntry>())));
    context.Add(std::make_unique<HarpoonSystem>(ConfigTable(std::vector<HarpoonConfigEntry>{
        {"Harpoon", "Count", "Min", "Max", "Damage", "Frequency", "Pull", false},
        {"Tentacle", "Count", "Min", "Max", "Damage", "Frequency", "Pull", true}})));
    context.Initialize();
    level = std::make_unique<LevelContext>(context);
    EnemySystem& enemies = *context.GetInstanceByType<EnemySystem>();
    for (int i = 0; i < count; ++i) {
      models.push_back(enemies.GetModel("crawler", key));
      const bool near = inReach && i % 6 == 0;
      const float radius = near ? 3.0f + static_cast<float>(i % 4) : 20.0f + static_cast<float>(i % 150);
      const float angle = static_cast<float>(i) * 2.39996f;
      const glm::vec3 position(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
      positions.push_back(position);
      enemies.SpawnEnemyController(*models.back(), [this, position](EnemyController& enemy) {
        enemy.transform().setPosition(position);
        enemy.Setup(*models[placed++], area, context);
        enemy.EnableAgent();
        if (NavMeshAgent* agent = enemy.Agent()) agent->Warp(position);
      });
    }
    GameObject& worm = engine.scene().CreateGameObject("Worm");
    for (const char* row : {"Harpoon", "Tentacle"}) {
      GameObject& go = engine.scene().CreateGameObject(row, &worm.transform());
      auto& launcher = go.AddComponent<HarpoonController>();
      launcher._modelId = row;
      launcher._hookTemplate = kHook;
      launchers.push_back(&launcher);
    }
    // Enemies made, launchers started; then both switched on as the worm would in a fight.
    engine.Tick(kFrame);
    engine.Tick(kFrame);
    for (HarpoonController* launcher : launchers) launcher->SetActive(true);
  }
  ~World() {
    engine.Quit();
    level->Release();
  }

  void Frame() {
    time += kFrame;
    for (HarpoonController* launcher : launchers) launcher->Tick(time, kFrame);
  }

  Engine engine;
  Context context;
  std::unique_ptr<LevelContext> level;
  ObservableValue<bool> key{false};
  BenchArea area;
  std::vector<std::unique_ptr<EnemyModel>> models;
  std::vector<glm::vec3> positions;
  std::vector<HarpoonController*> launchers;
  size_t placed = 0;
  double time = 1.0;
};

void Run(benchmark::State& state, bool inReach) {
  World world(static_cast<int>(state.range(0)), inReach);
  // Warm-up: hooks are out and attached.
  for (int i = 0; i < 60; ++i) world.Frame();
  int hooked = 0;
  for (HarpoonController* launcher : world.launchers) {
    for (const auto& hook : launcher->Hooks()) hooked += hook->HasTarget() ? 1 : 0;
  }
  if (hooked != (inReach ? 8 : 0)) {
    state.SkipWithError("the hooks are not where the case needs them");
    return;
  }
  const long long before = AllocationCount();
  for (auto _ : state) world.Frame();
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["hooked"] = hooked;
}

void BM_HarpoonsHooked(benchmark::State& state) {
  Run(state, true);
}
BENCHMARK(BM_HarpoonsHooked)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_HarpoonsIdle(benchmark::State& state) {
  Run(state, false);
}
BENCHMARK(BM_HarpoonsIdle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What the idle frame does at its least: both launchers measure every enemy once.
void BM_BareDistances(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)), false);
  const EnemySystem& enemies = *world.context.GetInstanceByType<EnemySystem>();
  const glm::vec3 source(0.0f);
  for (auto _ : state) {
    int inRange = 0;
    for (int launcher = 0; launcher < 2; ++launcher) {
      for (EnemyController* enemy : enemies.AllEnemies()) {
        const float distance = glm::length(enemy->TargetPoint().position() - source);
        inRange += distance <= 7.0f ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(inRange);
  }
}
BENCHMARK(BM_BareDistances)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
