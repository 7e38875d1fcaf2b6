#pragma once
// The level's HUD canvas as a service: reaches the main canvas controller, and makes HUD views
// from prefab addresses onto one of its layers. A view handed back is hidden and kept for the next
// request of the same address and layer, so views that come and go (cargo bars, toasts) are not
// rebuilt every time.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/canvas/hud_layer.hpp"
#include "game/frame/base_system.hpp"

namespace burrow {

class MainCanvasController;
class UiNode;

class CanvasSystem final : public BaseSystem {
 public:
  using ViewReady = std::function<void(GameObject& view)>;

  // `mainCanvas` is not owned and may be null (a level without a HUD): then no view is made.
  explicit CanvasSystem(MainCanvasController* mainCanvas);
  ~CanvasSystem() override;

  MainCanvasController* GetMainCanvasController() const;
  UiNode* HUDRearLayer() const;
  UiNode* HUDFrontLayer() const;

  // Serves a kept view of the address at once (shown again), or makes a new one under `layer` and
  // calls `onReady` when it exists (at the start of a later frame). An address no prefab has, or a
  // level without a canvas, logs a warning naming it and `onReady` is never called.
  void InstantiateView(const std::string& address, HudLayer layer, ViewReady onReady);
  // Hides the view and keeps it for the next request of the same address and layer.
  void ReleaseView(const std::string& address, HudLayer layer, GameObject& view);
  // Views kept for that address and layer (gone ones not counted).
  int PooledCount(std::string_view address, HudLayer layer) const;

 protected:
  void OnClean() override;

 private:
  using PoolKey = std::pair<std::string, HudLayer>;

  Ref<MainCanvasController> _mainCanvas;
  std::map<PoolKey, std::deque<Ref<GameObject>>, std::less<>> _pools;
};

}  // namespace burrow
