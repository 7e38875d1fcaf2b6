// The hero's targeting check and blow among many enemies standing around him on the default level:
// the sphere query and the walk over what it finds, and what either allocates once warm.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "allocation_counter.hpp"
#include "content/level/default_level.hpp"
#include "engine/collision/physics.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/hero_attack/hero_attack_controller.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StandStill final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return glm::vec3(0.0f); }
  float WanderRadius() const override { return 0.0f; }
  float LeashRadius() const override { return 100.0f; }
};

// Arg: enemies, half of them inside the awareness sphere (a spiral out to 6 units), half just
// beyond it (out to 12), none in reach, so no target is kept and every check walks the whole search.
void BM_HeroTargetingCheck(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("burrow-bench-attack-" + std::to_string(::getpid()));
  PersistentData::SetRoot(data);
  {
    Engine engine;
    BuildDefaultLevel(engine);
    engine.Tick(kFrame);
    auto* manager = engine.scene().FindObjectOfType<PlayerManager>();
    Context* context = LevelContext::GetContext();
    auto* attack =
        manager != nullptr ? dynamic_cast<HeroAttackController*>(manager->HeroAttackController()) : nullptr;
    if (attack == nullptr || context == nullptr) {
      state.SkipWithError("the default level has no hero attack");
      return;
    }
    ObservableValue<bool> notKey{false};
    StandStill area;
    std::vector<std::unique_ptr<EnemyModel>> models;
    const glm::vec3 hero = attack->transform().position();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
      const float angle = static_cast<float>(i) * 2.39996f;
      const float radius = i % 2 == 0 ? 3.0f + 3.0f * static_cast<float>(i) / static_cast<float>(count)
                                      : 7.5f + 4.5f * static_cast<float>(i) / static_cast<float>(count);
      GameObject& go = engine.scene().CreateGameObject("Enemy");
      go.transform().setPosition(hero + glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius));
      go.AddComponent<SphereCollider>(0.4f);
      auto& enemy = go.AddComponent<EnemyController>();
      models.push_back(context->GetInstanceByType<EnemySystem>()->GetModel("scrapper", notKey));
      enemy.Setup(*models.back(), area, *context);
    }
    Physics::Get(engine).SyncTransforms();
    for (int i = 0; i < 10; ++i) attack->RunTargeting();
    const long long before = ThreadAllocationCount();
    for (auto _ : state) {
      attack->RunTargeting();
    }
    state.counters["allocs/check"] =
        static_cast<double>(ThreadAllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["state"] = static_cast<double>(attack->State());
    engine.Quit();
  }
  PersistentData::SetRoot({});
  std::error_code error;
  std::filesystem::remove_all(data, error);
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_HeroTargetingCheck)
    ->ArgName("enemies")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
