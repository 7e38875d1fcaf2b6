#pragma once
// One HUD view a zone shows over itself (the wait ring, the call-to-action button): asks the canvas
// system for it, sets it up and pops it in over the anchor when it comes, and hands it back on Hide.
// A view that arrives after Hide, or after the zone is gone, goes straight back.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/canvas/hud_layer.hpp"

namespace burrow {

class CanvasSystem;

class TriggerHudPresenter {
 public:
  using ViewStep = std::function<void(GameObject& view)>;

  // `teardown` runs on the view before it is handed back (it lets go of its view model).
  TriggerHudPresenter(std::string address, HudLayer layer, ViewStep teardown);
  ~TriggerHudPresenter();
  TriggerHudPresenter(const TriggerHudPresenter&) = delete;
  TriggerHudPresenter& operator=(const TriggerHudPresenter&) = delete;

  // `canvas` lives for the level (null: nothing is shown); `owner` is the zone, whose death sends
  // a late view back. `setup` gives the view its view model before it pops in.
  void Show(CanvasSystem* canvas, Transform& anchor, Ref<Component> owner, ViewStep setup);
  void Hide();

  // The view on screen; null while none is (still coming, or hidden).
  GameObject* View() const { return _view.Get(); }
  bool IsWanted() const { return _wanted; }

 private:
  void OnReady(GameObject& view, uint32_t request, Transform* anchor, const ViewStep& setup);

  std::string _address;
  HudLayer _layer;
  ViewStep _teardown;
  CanvasSystem* _canvas = nullptr;
  Ref<GameObject> _view;
  uint32_t _request = 0;
  bool _wanted = false;
};

}  // namespace burrow
