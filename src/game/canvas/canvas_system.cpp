/*
 * Gives out HUD views by address and layer, reusing those handed back before making new ones.
 * ReleaseView switches a view off and keeps it under its key; InstantiateView takes the oldest
 * live one from there, or else loads one into the layer's container. The layer getters return null
 * once the main canvas is gone.
 */
#include "game/canvas/canvas_system.hpp"

#include <algorithm>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "game/canvas/main_canvas_controller.hpp"

namespace burrow {

CanvasSystem::CanvasSystem(MainCanvasController* mainCanvas) : _mainCanvas(mainCanvas) {}

CanvasSystem::~CanvasSystem() = default;

MainCanvasController* CanvasSystem::GetMainCanvasController() const {
  return _mainCanvas.Get();
}

UiNode* CanvasSystem::HUDRearLayer() const {
  MainCanvasController* canvas = _mainCanvas.Get();
  return canvas != nullptr ? canvas->HUDRearLayer() : nullptr;
}

UiNode* CanvasSystem::HUDFrontLayer() const {
  MainCanvasController* canvas = _mainCanvas.Get();
  return canvas != nullptr ? canvas->HUDFrontLayer() : nullptr;
}

// A kept view reaches onReady before this returns, while a new one arrives through the
// asynchronous load, so callers must cope with both. Without a canvas or engine, onReady is not
// called.
void CanvasSystem::InstantiateView(const std::string& address, HudLayer layer, ViewReady onReady) {
  if (auto pool = _pools.find(PoolKey{address, layer}); pool != _pools.end()) {
    while (!pool->second.empty()) {
      GameObject* kept = pool->second.front().Get();
      // Removed before the check, so references to destroyed views drop out of the pool along the
      // way.
      pool->second.pop_front();
      if (kept == nullptr || kept->IsDestroying()) continue;
      kept->SetActive(true);
      if (onReady) onReady(*kept);
      return;
    }
  }
  MainCanvasController* canvas = _mainCanvas.Get();
  Transform* container = canvas != nullptr ? canvas->LayerContainer(layer) : nullptr;
  Engine* engine = Engine::Current();
  if (container == nullptr || engine == nullptr) {
    Debug::LogWarningF("CanvasSystem: no main canvas in this level; view '{0}' not made", address);
    return;
  }
  Assets::Get(*engine).InstantiateAsync(address, container, [onReady = std::move(onReady)](GameObject& made) {
    if (onReady) onReady(made);
  });
}

// Address and layer must be those the view was made with, or a later request would get the wrong
// view.
void CanvasSystem::ReleaseView(const std::string& address, HudLayer layer, GameObject& view) {
  auto& pool = _pools[PoolKey{address, layer}];
  const Ref<GameObject> ref(&view);
  // Handing the same view back twice must not serve it to two owners later.
  if (std::find(pool.begin(), pool.end(), ref) != pool.end()) return;
  view.SetActive(false);
  pool.push_back(ref);
}

// Counts live views only, since destroyed ones stay in the list until InstantiateView reaches
// them.
int CanvasSystem::PooledCount(std::string_view address, HudLayer layer) const {
  auto pool = _pools.find(PoolKey{std::string(address), layer});
  if (pool == _pools.end()) return 0;
  return static_cast<int>(
      std::count_if(pool->second.begin(), pool->second.end(), [](const Ref<GameObject>& kept) {
        const GameObject* live = kept.Get();
        return live != nullptr && !live->IsDestroying();
      }));
}

void CanvasSystem::OnClean() {
  _pools.clear();
}

}  // namespace burrow
