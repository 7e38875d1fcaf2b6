// The default level crowded far past its designed population: N live enemies of every kind in
// the enemy table, a third of them placed within chasing or attacking reach of the hero (who
// stands at the home base's edge by the sand, so the horde can reach for him too), the rest spread
// over their areas, and L loot stacks on the ground out of the hero's reach. Every frame is one
// physics step (a 0.02 s frame) with the crowd walking.
//
// BM_EnemyCrowdFrame times whole frames and splits each one by part, in the frame itself: probe
// services stamp the clock on either side of the collision step, the animators and the crowd (the
// engine runs a hook's services by their order), and around the scene's physics-step phase (the
// enemies' behaviours, through the level controller) and its update phase (the enemies' visuals,
// the spawners, the loot, the hero and the HUD). The loot's own share is the difference between
// the runs with and without it. BM_EnemyCrowdPart times the enemy system's behaviours and visuals
// and the spawner system alone on the same world, right after a real frame, where the frame's
// phases hold more than them. Allocations are counted on the frame's thread once warm.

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
#include "engine/core/engine.hpp"
#include "engine/core/engine_service.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/hero_controller.hpp"
#include "game/level/level_context.hpp"
#include "game/loot/loot_controller.hpp"
#include "game/loot/loot_model.hpp"
#include "game/loot/loot_system.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/spawners/enemy_spawner_system.hpp"

namespace burrow {
namespace {

constexpr float kStep = 0.02f;  // one physics step per frame
// The home base's southern edge, by the sand sea.
const glm::vec3 kHeroSpot{0.0f, 0.0f, -44.0f};
constexpr int kPlatform = 32;
constexpr int kSand = 16;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Seconds each part of the frame took, summed over the frames measured.
struct FrameShares {
  double fixedPhase = 0, collision = 0, updatePhase = 0, animators = 0, crowd = 0;
  int steps = 0;
  Clock::time_point mark;  // where the phase being timed began
  Clock::time_point serviceMark;
  bool on = false;
};

// Stamps the clock in the frame's hooks at its place in the service order: `Opening` probes run
// just before the service they bracket, closing ones just after.
class FrameProbe final : public EngineService {
 public:
  enum class Role {
    FrameStart,
    BeforePhysicsAndCrowd,
    AfterPhysicsAndCrowd,
    BeforeAnimators,
    AfterAnimators
  };
  FrameProbe(Role role, FrameShares& shares) : _role(role), _shares(shares) {}

  int Order() const override {
    switch (_role) {
      case Role::FrameStart:
        return -999;  // after the asset loads and the input
      case Role::BeforePhysicsAndCrowd:
        return 999;  // Physics and Navigation are 1000
      case Role::AfterPhysicsAndCrowd:
        return 1001;
      case Role::BeforeAnimators:
        return 4999;  // AnimatorService is 5000; Scheduler, Tweens run before
      case Role::AfterAnimators:
        return 5001;
    }
    return 0;
  }
  void OnFrameStart(Engine&) override {
    if (_role == Role::FrameStart) _shares.mark = Clock::now();  // the physics-step phase begins
  }
  void OnFixedStep(Engine&) override {
    const auto now = Clock::now();
    if (_role == Role::BeforePhysicsAndCrowd) {
      if (_shares.on) _shares.fixedPhase += Seconds(_shares.mark, now);
      _shares.serviceMark = now;
    } else if (_role == Role::AfterPhysicsAndCrowd) {
      if (_shares.on) {
        _shares.collision += Seconds(_shares.serviceMark, now);
        ++_shares.steps;
      }
      _shares.mark = now;  // the next step's behaviours, or the update phase
    }
  }
  void OnAfterUpdate(Engine&) override {
    const auto now = Clock::now();
    if (_role == Role::FrameStart) {  // first in the hook: the update phase has ended
      if (_shares.on) _shares.updatePhase += Seconds(_shares.mark, now);
    } else if (_role == Role::BeforeAnimators) {
      _shares.serviceMark = now;
    } else if (_role == Role::AfterAnimators && _shares.on) {
      _shares.animators += Seconds(_shares.serviceMark, now);
    }
  }
  void OnAfterLateUpdate(Engine&) override {
    const auto now = Clock::now();
    if (_role == Role::BeforePhysicsAndCrowd) {
      _shares.serviceMark = now;
    } else if (_role == Role::AfterPhysicsAndCrowd && _shares.on) {
      _shares.crowd += Seconds(_shares.serviceMark, now);
    }
  }

 private:
  Role _role;
  FrameShares& _shares;
};

class Area final : public IEnemySpawnArea {
 public:
  explicit Area(const glm::vec3& centre) : _centre(centre) {}
  glm::vec3 Center() const override { return _centre; }
  float WanderRadius() const override { return 8.0f; }
  float LeashRadius() const override { return 40.0f; }

 private:
  glm::vec3 _centre;
};

struct Lcg {
  std::uint32_t state;
  float Range(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

class CrowdedLevel {
 public:
  CrowdedLevel(int enemyCount, int lootCount) : _data(DataFolder()) {
    Debug::SetConsoleEnabled(false);
    PersistentData::SetRoot(_data);
    BuildDefaultLevel(engine);
    engine.Tick(kStep);
    Context* context = LevelContext::GetContext();
    enemies = context != nullptr ? context->GetInstanceByType<EnemySystem>() : nullptr;
    spawners = context != nullptr ? context->GetInstanceByType<EnemySpawnerSystem>() : nullptr;
    LootSystem* loot = context != nullptr ? context->GetInstanceByType<LootSystem>() : nullptr;
    const auto heroes = engine.scene().FindObjectsOfType<HeroController>();
    if (enemies == nullptr || spawners == nullptr || loot == nullptr || heroes.empty()) {
      problem = "the default level lacks its enemies, spawners, loot or hero";
      return;
    }
    heroes.front()->transform().setPosition(kHeroSpot);
    for (int i = 0; i < 30; ++i) engine.Tick(kStep);
    Populate(enemyCount, *context);
    for (int i = 0; i < 10 && enemies->LiveCount() < enemyCount; ++i) engine.Tick(kStep);
    if (enemies->LiveCount() < enemyCount) {
      problem = "not every enemy came alive";
      return;
    }
    DropLoot(lootCount, *loot);
    // Every behaviour has chosen what it does, the crowd has found its paths and settled.
    for (int i = 0; i < 300; ++i) engine.Tick(kStep);
    for (const auto role : {FrameProbe::Role::FrameStart, FrameProbe::Role::BeforePhysicsAndCrowd,
                            FrameProbe::Role::AfterPhysicsAndCrowd, FrameProbe::Role::BeforeAnimators,
                            FrameProbe::Role::AfterAnimators}) {
      engine.AddService<FrameProbe>(role, shares);
    }
    engine.Tick(kStep);
  }
  ~CrowdedLevel() {
    engine.Quit();
    PersistentData::SetRoot({});
    std::error_code error;
    std::filesystem::remove_all(_data, error);
  }

  // Enemies heading for the hero: chasing (their path ends by him) or standing at him to strike.
  int NearHero() const {
    int count = 0;
    for (EnemyController* enemy : enemies->AllEnemies()) {
      const glm::vec3 d = enemy->transform().position() - kHeroSpot;
      const NavMeshAgent* agent = enemy->Agent();
      const bool chasing =
          agent != nullptr && agent->hasPath() && glm::distance(agent->destination(), kHeroSpot) < 6.0f;
      count += chasing || d.x * d.x + d.z * d.z < 16.0f ? 1 : 0;
    }
    return count;
  }

  Engine engine;
  EnemySystem* enemies = nullptr;
  EnemySpawnerSystem* spawners = nullptr;
  FrameShares shares;
  std::string problem;

 private:
  static std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / ("burrow-bench-crowd-" + std::to_string(::getpid()));
  }

  // Kind by kind in turn; every third near the hero, within the reach its row gives it.
  void Populate(int count, Context& context) {
    const std::vector<const EnemyConfigEntry*>& rows = enemies->Config().Enemies().Entries();
    const Navigation* navigation = engine.GetService<Navigation>();
    Lcg rng{17};
    for (int i = 0; i < count; ++i) {
      const EnemyConfigEntry& row = *rows[static_cast<size_t>(i) % rows.size()];
      const bool horde = row.CombatType() == EnemyCombatType::Horde;
      const int area = horde ? kSand : kPlatform;
      const float reach = std::max({row.MinChaseRadius(), row.RangedRadius(), row.MeleeRadius(), 2.0f});
      std::optional<NavMeshHit> hit;
      for (int attempt = 0; attempt < 200 && !hit; ++attempt) {
        glm::vec3 point;
        if (i % 3 == 0) {
          const float angle = rng.Range(0.0f, 6.2831853f), radius = rng.Range(1.5f, reach * 0.9f);
          point = kHeroSpot + glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        } else {
          point = glm::vec3(rng.Range(-75.0f, 75.0f), 0.0f, rng.Range(-75.0f, 75.0f));
        }
        hit = navigation->SamplePosition(point, 0.5f, area);
      }
      if (!hit) continue;
      _models.push_back(enemies->GetModel(row.Id(), _notKey));
      _areas.push_back(std::make_unique<Area>(hit->position));
      EnemyModel* model = _models.back().get();
      const Area* spawnArea = _areas.back().get();
      const glm::vec3 position = hit->position;
      enemies->SpawnEnemyController(*model, [model, spawnArea, position, &context](EnemyController& enemy) {
        enemy.transform().setPosition(position);
        enemy.Setup(*model, *spawnArea, context);
      });
    }
  }

  // Stacks of the first cargo resource of the drop tables, on the sand far from the hero.
  void DropLoot(int count, LootSystem& loot) {
    const auto& table = enemies->Config().ResourcesDrop();
    const std::vector<ResourceDropConfigEntry>* drops =
        table.Ids().empty() ? nullptr : table.GetById(table.Ids().front());
    if (count == 0 || drops == nullptr || drops->empty()) return;
    const ResourceDropConfigEntry& drop = drops->front();
    Lcg rng{23};
    for (int i = 0; i < count; ++i) {
      const LootModel stack(drop.LootPrefab(), DropType::Resource, drop.ResourceType(), 1);
      loot.DropLoot(glm::vec3(rng.Range(-70.0f, 70.0f), 0.0f, rng.Range(10.0f, 70.0f)), std::span(&stack, 1));
    }
  }

  std::filesystem::path _data;
  ObservableValue<bool> _notKey{false};
  std::vector<std::unique_ptr<EnemyModel>> _models;
  std::vector<std::unique_ptr<Area>> _areas;
};

void Report(benchmark::State& state, CrowdedLevel& level, double seconds, long long allocations) {
  const auto frames = static_cast<double>(state.iterations());
  const FrameShares& s = level.shares;
  auto us = [&](double total) { return 1e6 * total / frames; };
  state.counters["frame_us"] = us(seconds);
  state.counters["without_crowd_us"] = us(seconds - s.crowd);
  state.counters["behaviours_us"] = us(s.fixedPhase);  // scene physics-step phase
  state.counters["collision_us"] = us(s.collision);
  state.counters["update_us"] = us(s.updatePhase);  // visuals, spawners, loot, hero, HUD
  state.counters["animators_us"] = us(s.animators);
  state.counters["crowd_us"] = us(s.crowd);
  state.counters["rest_us"] =
      us(seconds - s.fixedPhase - s.collision - s.updatePhase - s.animators - s.crowd);
  state.counters["steps/frame"] = static_cast<double>(s.steps) / frames;
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  state.counters["enemies"] = level.enemies->LiveCount();
  state.counters["at_hero"] = level.NearHero();
  state.counters["loot"] =
      static_cast<double>(level.engine.scene().FindObjectsOfType<LootController>().size());
}

// Args: enemies, loot stacks.
void BM_EnemyCrowdFrame(benchmark::State& state) {
  CrowdedLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!level.problem.empty()) {
    state.SkipWithError(level.problem.c_str());
    return;
  }
  level.shares = FrameShares{};
  level.shares.on = true;
  double seconds = 0.0;
  const long long before = ThreadAllocationCount();
  for (auto _ : state) {
    const auto start = Clock::now();
    level.engine.Tick(kStep);
    seconds += Seconds(start, Clock::now());
  }
  const long long allocations = ThreadAllocationCount() - before;
  level.shares.on = false;
  Report(state, level, seconds, allocations);
}
BENCHMARK(BM_EnemyCrowdFrame)
    ->ArgNames({"enemies", "loot"})
    ->Args({1000, 200})
    ->Args({1000, 0})
    ->Args({10000, 200})
    ->Unit(benchmark::kMicrosecond);

enum class Part { Behaviours, Visuals, Spawners };

// Arg: the part (0 behaviours, 1 visuals, 2 spawners), 1 000 enemies and 200 loot stacks. Each
// iteration plays a real frame untimed, then times the part once more on the world it left.
void BM_EnemyCrowdPart(benchmark::State& state) {
  CrowdedLevel level(1000, 200);
  if (!level.problem.empty()) {
    state.SkipWithError(level.problem.c_str());
    return;
  }
  const auto part = static_cast<Part>(state.range(0));
  long long allocations = 0;
  for (auto _ : state) {
    level.engine.Tick(kStep);
    const auto time = static_cast<float>(level.engine.time().time());
    const long long before = ThreadAllocationCount();
    const auto start = Clock::now();
    switch (part) {
      case Part::Behaviours:
        level.enemies->OnFixedUpdate(time, kStep);
        break;
      case Part::Visuals:
        level.enemies->OnUpdate(time, kStep);
        break;
      case Part::Spawners:
        level.spawners->OnUpdate(time, kStep);
        break;
    }
    state.SetIterationTime(Seconds(start, Clock::now()));
    allocations += ThreadAllocationCount() - before;
  }
  state.counters["allocs/call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EnemyCrowdPart)
    ->ArgName("part")
    ->Arg(static_cast<int>(Part::Behaviours))
    ->Arg(static_cast<int>(Part::Visuals))
    ->Arg(static_cast<int>(Part::Spawners))
    ->UseManualTime()
    ->Iterations(300)  // each one plays a whole frame besides the part
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
