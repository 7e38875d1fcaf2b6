#pragma once
// One HUD view a zone shows over itself (the wait ring, the call-to-action button): asks the canvas
// system for it, sets it up and pops it in over the anchor when it comes, and hands it back on Hide.
// A view that arrives after Hide, or a second one, goes straight back; one that arrives after the
// zone is gone is destroyed, as nobody is left to hand it back.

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
  // A plain function, so showing and hiding cost no allocation of their own.
  using ViewStep = void (*)(GameObject& view, void* data);

  // `setup` gives a view its view model (with the `data` of Show) before it pops in; `teardown`
  // lets it go before the view is handed back.
  TriggerHudPresenter(std::string address, HudLayer layer, ViewStep setup, ViewStep teardown);
  TriggerHudPresenter(const TriggerHudPresenter&) = delete;
  TriggerHudPresenter& operator=(const TriggerHudPresenter&) = delete;

  // `canvas` lives for the level (null: nothing is shown); `owner` is the zone holding this
  // presenter, `anchor` the transform the view follows; `data` goes to setup.
  void Show(CanvasSystem* canvas, Transform& anchor, Component& owner, void* data);
  void Hide();

  // The view on screen; null while none is (still coming, or hidden).
  GameObject* View() const { return _view.Get(); }
  bool IsWanted() const { return _wanted; }

 private:
  void OnReady(GameObject& view);

  std::string _address;
  HudLayer _layer;
  ViewStep _setup;
  ViewStep _teardown;
  CanvasSystem* _canvas = nullptr;
  Ref<Transform> _anchor;
  void* _data = nullptr;
  Ref<GameObject> _view;
  bool _wanted = false;
};

}  // namespace burrow
