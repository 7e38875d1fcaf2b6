// Presenting and closing the shipped cheats window: the prefab is built with its widgets, set up,
// pops in, shrinks away over its 0.666 s close (three frames of a third of a second here) and is
// destroyed with its widgets. The canvas must be back to its node count after every round.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/prefabs/window_prefabs.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/cheats/cheat_window_view.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/ui/windows_controller.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {
namespace {

size_t Count(const UiNode& node) {
  size_t count = 1;
  for (size_t i = 0; i < node.ChildCount(); ++i) count += Count(node.Child(i));
  return count;
}

void BM_PresentAndCloseCheatWindow(benchmark::State& state) {
  Engine engine;
  Assets& assets = Assets::Get(engine);
  Scheduler::Get(engine);
  Tweens::Get(engine);
  RegisterWindowPrefabs(assets);
  GameObject* go = assets.Instantiate(kWindowsControllerAddress);
  auto* controller = go->GetComponent<WindowsController>();
  Canvas& canvas = go->GetComponent<SceneCanvas>()->canvas();
  Context context;
  context.Add(std::make_unique<WindowsSystem>(controller)).Initialize();
  LevelContext levelContext(context);
  auto* windows = context.GetInstanceByType<WindowsSystem>();
  engine.Tick(1.0f / 60.0f);
  const size_t nodesBefore = Count(canvas.Root());
  size_t nodesOpen = 0;

  for (auto _ : state) {
    auto* view = windows->Present<CheatWindowView>(CheatWindowView::VIEW_NAME,
                                                   std::make_unique<CheatWindowViewModel>());
    if (view == nullptr) {
      state.SkipWithError("the cheat window did not open");
      break;
    }
    engine.Tick(1.0f / 60.0f);
    nodesOpen = Count(canvas.Root());
    view->PlayOnClose();
    for (int frame = 0; frame < 3; ++frame) engine.Tick(1.0f / 3.0f);
    if (windows->AnyWindow().Value() || Count(canvas.Root()) != nodesBefore) {
      state.SkipWithError("the cheat window left something behind");
      break;
    }
  }
  state.counters["nodes_before"] = static_cast<double>(nodesBefore);
  state.counters["nodes_open"] = static_cast<double>(nodesOpen);
  state.counters["nodes_after"] = static_cast<double>(Count(canvas.Root()));
  levelContext.Release();
}
BENCHMARK(BM_PresentAndCloseCheatWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
