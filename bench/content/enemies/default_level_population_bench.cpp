// Whole headless frames of the default level with the population its spawners place: every enemy
// wandering on its agent, the spawners watching them, the HUD over them and the renderers culled
// against the camera. With loot on, every enemy has also dropped its loot where it stands, so the
// stacks lie on the ground (out of the hero's reach) for the whole run. Every frame reports what it
// allocates once warm, and how many enemies, loot stacks and renderers it carried.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "allocation_counter.hpp"
#include "content/level/default_level.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/render/render_world.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/loot/loot_controller.hpp"
#include "game/loot/loot_system.hpp"
#include "game/spawners/enemy_spawner_controller.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for every spawner's enemies to be loaded, placed and wandering.
constexpr int kWarmUpFrames = 600;

// Arg loot 1: each live enemy drops its loot once before the warm-up; 0: no loot on the ground.
void BM_DefaultLevelPopulationFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("burrow-bench-population-" + std::to_string(::getpid()));
  PersistentData::SetRoot(data);
  {
    Engine engine;
    BuildDefaultLevel(engine);
    engine.Tick(kFrame);
    Context* context = LevelContext::GetContext();
    EnemySystem* enemies = context != nullptr ? context->GetInstanceByType<EnemySystem>() : nullptr;
    LootSystem* loot = context != nullptr ? context->GetInstanceByType<LootSystem>() : nullptr;
    const auto spawners = engine.scene().FindObjectsOfType<EnemySpawnerController>();
    // The renderers judge their visibility from the level's camera, as they do on screen.
    const SceneCamera* camera = SceneCamera::Main(engine.scene());
    RenderWorld& world = RenderWorld::Get(engine);
    if (camera != nullptr) world.setCamera(&camera->camera());
    for (int i = 0; i < 60; ++i) engine.Tick(kFrame);
    if (camera == nullptr) {
      state.SkipWithError("the default level has no main camera");
    } else if (enemies == nullptr || loot == nullptr || spawners.empty()) {
      state.SkipWithError("the default level lacks its enemies, loot or spawners");
    } else if (enemies->LiveCount() < static_cast<int>(spawners.size())) {
      state.SkipWithError("the spawners have not placed their enemies");
    } else {
      if (state.range(0) != 0) {
        for (EnemyController* enemy : enemies->AllEnemies()) {
          if (enemy->Model() != nullptr) loot->DropLoot(enemy->transform().position(), *enemy->Model());
        }
      }
      for (int i = 0; i < kWarmUpFrames; ++i) engine.Tick(kFrame);
      const long long before = ThreadAllocationCount();
      for (auto _ : state) engine.Tick(kFrame);
      state.counters["allocs/frame"] =
          static_cast<double>(ThreadAllocationCount() - before) / static_cast<double>(state.iterations());
      state.counters["x real time"] =
          benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
      state.counters["spawners"] = static_cast<double>(spawners.size());
      state.counters["enemies"] = static_cast<double>(enemies->LiveCount());
      state.counters["loot"] = static_cast<double>(engine.scene().FindObjectsOfType<LootController>().size());
      state.counters["renderers"] = static_cast<double>(world.count());
    }
    world.setCamera(nullptr);
    engine.Quit();
  }
  PersistentData::SetRoot({});
  std::error_code error;
  std::filesystem::remove_all(data, error);
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_DefaultLevelPopulationFrame)->ArgName("loot")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
