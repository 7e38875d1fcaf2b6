#pragma once
// One HUD view over a world object (a lock marker, a farm's stock bar): asked from the canvas system
// by address, anchored to the object through its billboard once it exists, and handed back when no
// longer wanted. A view that arrives after it was let go goes straight back to the canvas.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/canvas/hud_layer.hpp"

namespace burrow {

class CanvasSystem;
class Transform;

class WorldHudView final {
 public:
  using OnReady = std::function<void(GameObject& view)>;

  WorldHudView() = default;
  ~WorldHudView();
  WorldHudView(const WorldHudView&) = delete;
  WorldHudView& operator=(const WorldHudView&) = delete;

  // Asks for the view (an empty address or no canvas: nothing); `onReady` sets it up before it is
  // shown. `present`: shown with its pop-in once ready, else left hidden until Present().
  void Request(CanvasSystem* canvas, const std::string& address, HudLayer layer, Transform& anchor,
               OnReady onReady, bool present = true);
  // Pops the view in (or has it pop in when it arrives).
  void Present();
  // Hides the view, keeping it.
  void Dismiss();
  // Hands the view back to the canvas.
  void Release();
  // Hands the view back after its TView let go of its view model: a kept view must not hold on to
  // models (or callbacks into their owner) that may be gone by the time it is shown again.
  template <typename TView>
  void ReleaseShowing() {
    if (GameObject* view = _view.Get()) {
      if (auto* shown = view->GetComponent<TView>()) shown->DestroyViewModel();
    }
    Release();
  }

  GameObject* View() const { return _view.Get(); }
  bool Presented() const { return _presented; }

 private:
  struct Pending {
    bool wanted = true;
  };

  void OnViewReady(GameObject& view, Transform* anchor, const OnReady& onReady);

  CanvasSystem* _canvas = nullptr;
  std::string _address;
  HudLayer _layer = HudLayer::Rear;
  Ref<GameObject> _view;
  std::shared_ptr<Pending> _pending;
  bool _presented = false;
};

}  // namespace burrow
