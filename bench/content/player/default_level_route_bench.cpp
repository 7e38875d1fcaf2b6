// Whole headless frames of the default level while the player walks, rides and the camera follows:
// the per-frame cost of the player's side of the game, and what it allocates once warm.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "allocation_counter.hpp"
#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/worm/worm_controller.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Arg 0: walking on the home base (the stick circling); 1: riding the worm over the sand.
void BM_DefaultLevelStickRouteFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("burrow-bench-route-" + std::to_string(::getpid()));
  PersistentData::SetRoot(data);
  {
    Engine engine;
    BuildDefaultLevel(engine);
    engine.Tick(kFrame);
    auto* manager = engine.scene().FindObjectOfType<PlayerManager>();
    if (manager == nullptr) {
      state.SkipWithError("the default level has no player manager");
      return;
    }
    const bool riding = state.range(0) != 0;
    if (riding) {
      // Out on the open sand south-east of the base, clear of every shore and entry point, so the
      // circle below is ridden, not cut short by a dismount.
      WormController* worm = engine.scene().FindObjectOfType<WormController>();
      const glm::vec3 openSand{50.0f, 0.0f, -62.0f};
      worm->transform().setPosition(openSand);
      if (auto* agent = worm->GetComponent<NavMeshAgent>()) agent->Warp(openSand);
      manager->ChangeNavigationType(NavigationType::Mounted, nullptr, false);
      engine.Tick(kFrame);
    }
    DynamicJoystick& stick = PlayerInput::Get(engine).joystick();
    // A slow circle keeps the actor turning, moving and the camera following, without leaving its
    // ground (the hero stays on the base; the worm circles on the sand south of it).
    int frame = 0;
    const auto steer = [&] {
      const float angle = static_cast<float>(frame++) * 0.01f;
      stick.SetHeldAxes({std::cos(angle), std::sin(angle)}, true);
    };
    for (int i = 0; i < 600; ++i) {
      steer();
      engine.Tick(kFrame);
    }
    // The frame's own allocations: the level's first saves are still being written by the save
    // worker while the warm-up (a few milliseconds of wall time) ends, and those are not the frame's.
    const long long before = ThreadAllocationCount();
    // The share of measured frames with the hero on the worm: a ride that reaches a dismount point
    // goes on measuring the hero on foot beside a worm lying still.
    long long mountedFrames = 0;
    for (auto _ : state) {
      steer();
      engine.Tick(kFrame);
      if (manager->IsMounted()) ++mountedFrames;
    }
    state.counters["mounted"] = static_cast<double>(mountedFrames) / static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(ThreadAllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["x real time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    engine.Quit();
  }
  PersistentData::SetRoot({});
  std::error_code error;
  std::filesystem::remove_all(data, error);
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_DefaultLevelStickRouteFrame)->ArgName("riding")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
