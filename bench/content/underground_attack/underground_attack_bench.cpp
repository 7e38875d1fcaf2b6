// The underground attack's costs on the player's test level with real enemies from the shipped
// tables: the explosion frame of a pit holding 100 captures (sand beasts, which survive the blow, so
// the frame is the damage, the release and the bursts, not 100 death sequences), and what a growing
// pit adds to one physics step among 1 000 crawlers.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "allocation_counter.hpp"
#include "content/level/default_level.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/underground_attack/underground_attack.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec3 kPit{-20.0f, 0.0f, 25.0f};

class Area final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return kPit; }
  float WanderRadius() const override { return 0.5f; }
  float LeashRadius() const override { return 80.0f; }
};

// The player's test level with `count` enemies of `enemyId` placed by `place(i)`.
class World {
 public:
  World(const char* enemyId, int count, const std::function<glm::vec3(int)>& place)
      : _data(std::filesystem::temp_directory_path() /
              ("burrow-bench-underground-" + std::to_string(::getpid()))) {
    Debug::SetConsoleEnabled(false);
    PersistentData::SetRoot(_data);
    engine = std::make_unique<Engine>();
    loaded = LoadLevel(*engine, "levels/player_test.json").loaded;
    if (!loaded) return;
    engine->Tick(kFrame);
    context = LevelContext::GetContext();
    // Level 1 deals 65; the widest range (5.5) keeps a crowd of 100 inside the pit.
    UpgradesSystem& upgrades = *context->GetInstanceByType<UpgradesSystem>();
    if (UpgradeModel* upgrade = upgrades.GetUpgradeByType("underground_attack")) upgrade->SetLevel(1);
    if (UpgradeModel* upgrade = upgrades.GetUpgradeByType("underground_range")) upgrade->SetLevel(3);
    EnemySystem& enemies = *context->GetInstanceByType<EnemySystem>();
    for (int i = 0; i < count; ++i) {
      EnemyModel& model = *_models.emplace_back(enemies.GetModel(enemyId, _key));
      const glm::vec3 at = place(i);
      enemies.SpawnEnemyController(model, [this, &model, at](EnemyController& enemy) {
        enemy.transform().setPosition(at);
        enemy.Setup(model, _area, *context);
        controllers.push_back(&enemy);
      });
    }
    for (int i = 0; i < 3; ++i) engine->Tick(kFrame);
    live = enemies.LiveCount();
  }
  ~World() {
    if (engine != nullptr) engine->Quit();
    engine.reset();
    _models.clear();
    PersistentData::SetRoot({});
    std::error_code error;
    std::filesystem::remove_all(_data, error);
    Debug::SetConsoleEnabled(true);
  }

  UndergroundAttack* Open(float growth) {
    GameObject* made = Assets::Get(*engine).Instantiate("World/UndergroundAttack");
    if (made == nullptr) return nullptr;
    made->transform().setPosition(kPit);
    auto* attack = made->GetComponent<UndergroundAttack>();
    attack->_groundHoleGrowthDuration = growth;
    attack->Setup(context->GetInstanceByType<HeroesSystem>()->WormModel());
    attack->StartGrowing([] {});
    return attack;
  }

  std::unique_ptr<Engine> engine;
  Context* context = nullptr;
  bool loaded = false;
  int live = 0;
  std::vector<EnemyController*> controllers;

 private:
  std::filesystem::path _data;
  ObservableValue<bool> _key{false};
  Area _area;
  std::vector<std::unique_ptr<EnemyModel>> _models;
};

glm::vec3 Ring(int i, float radius) {
  const float angle = static_cast<float>(i) * 2.39996f;  // golden angle: an even spread
  const float r = radius * std::sqrt((static_cast<float>(i) + 0.5f) / 100.0f);
  return kPit + glm::vec3(r * std::cos(angle), 0.0f, r * std::sin(angle));
}

// One explosion frame: Vanish() and the engine frame it happens in, with 100 captures. A sand beast
// has 600 health against 65, so the same beasts serve every round. A hundred beasts on their agents
// would shoulder each other far out of any pit, so before each round they are lifted off their
// agents and packed back where they stood; the explosion puts all 100 back on their agents.
void BM_ExplosionFrame100Caught(benchmark::State& state) {
  World world("sand_beast", 100, [](int i) { return Ring(i, 3.0f); });
  if (!world.loaded || world.live != 100) {
    state.SkipWithError("the level or its 100 sand beasts did not load");
    return;
  }
  long long allocations = 0;
  double vanishSeconds = 0.0;
  double quietSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < world.controllers.size(); ++i) {
      world.controllers[i]->DisconnectAgent();
      world.controllers[i]->transform().setPosition(Ring(static_cast<int>(i), 3.0f));
    }
    UndergroundAttack* pit = world.Open(0.3f);
    for (int i = 0; i < 30 && pit->CaughtCount() < 100; ++i) world.engine->Tick(kFrame);
    if (pit->CaughtCount() < 100) {
      state.SkipWithError(("the pit caught " + std::to_string(pit->CaughtCount()) + " of 100").c_str());
      break;
    }
    // The frame before, with the 100 held in the pit, as the reference the explosion adds to.
    const auto quiet = std::chrono::steady_clock::now();
    world.engine->Tick(kFrame);
    quietSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - quiet).count();
    const long long before = ThreadAllocationCount();
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    pit->Vanish();
    vanishSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    world.engine->Tick(kFrame);
    state.PauseTiming();
    allocations += ThreadAllocationCount() - before;
    // Shrunk away and the beasts back on their feet before the next round.
    for (int i = 0; i < 60; ++i) world.engine->Tick(kFrame);
    state.ResumeTiming();
  }
  state.counters["frame_before_us"] =
      1e6 * quietSeconds / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["vanish_us"] =
      1e6 * vanishSeconds / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["allocs/explosion"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ExplosionFrame100Caught)->Iterations(8)->Unit(benchmark::kMicrosecond);

// One physics step among 1 000 crawlers spread over the sand, with a pit of the worm's range (5.5)
// over them. The machine is shared and a step's time drifts by more than the pit costs, so the pit
// takes turns (blocks of 256 steps) over the crowd and far off over empty sand, and the counters
// compare the two halves of the same run: "pit_adds_us" is what the pit over the crowd costs a step.
void BM_PhysicsStepWithGrowingPit(benchmark::State& state) {
  World world("crawler", 1000, [](int i) {
    const float x = -36.0f + 72.0f * static_cast<float>(i % 32) / 31.0f;
    const float z = -6.0f + 42.0f * static_cast<float>(i / 32) / 31.0f;
    return glm::vec3(x, 0.0f, z);
  });
  if (!world.loaded || world.live != 1000) {
    state.SkipWithError("the level or its 1000 crawlers did not load");
    return;
  }
  UndergroundAttack* pit = world.Open(1.0e6f);
  SphereCollider* collider = pit != nullptr ? pit->_collider.Get() : nullptr;
  if (collider == nullptr) {
    state.SkipWithError("the pit has no collider");
    return;
  }
  collider->setRadius(5.5f);
  Transform& at = pit->transform();
  const glm::vec3 away = kPit + glm::vec3(0.0f, 0.0f, 500.0f);
  Physics& physics = Physics::Get(*world.engine);
  double seconds[2] = {0.0, 0.0};
  int64_t steps[2] = {0, 0};
  int64_t step = 0;
  for (auto _ : state) {
    const int over = static_cast<int>((step++ / 256) % 2);
    if (step % 256 == 1) at.setPosition(over != 0 ? kPit : away);
    const auto begin = std::chrono::steady_clock::now();
    physics.OnFixedStep(*world.engine);
    seconds[over] += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++steps[over];
  }
  const double without = steps[0] > 0 ? 1e6 * seconds[0] / static_cast<double>(steps[0]) : 0.0;
  const double with = steps[1] > 0 ? 1e6 * seconds[1] / static_cast<double>(steps[1]) : 0.0;
  state.counters["step_us_pit_away"] = without;
  state.counters["step_us_pit_over"] = with;
  state.counters["pit_adds_us"] = with - without;
  state.counters["caught"] = static_cast<double>(pit->CaughtCount());
}
BENCHMARK(BM_PhysicsStepWithGrowingPit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
