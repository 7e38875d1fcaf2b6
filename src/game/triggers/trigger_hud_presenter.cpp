/*
 * Show records the wish for a view and requests one, OnReady accepts or returns what arrives, and
 * Hide drops the wish and hands back the view held.
 */
#include "game/triggers/trigger_hud_presenter.hpp"

#include <utility>

#include "engine/scene/scene.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"

namespace burrow {

TriggerHudPresenter::TriggerHudPresenter(std::string address, HudLayer layer, ViewStep setup,
                                         ViewStep teardown)
    : _address(std::move(address)), _layer(layer), _setup(setup), _teardown(teardown) {}

void TriggerHudPresenter::Show(CanvasSystem* canvas, Transform& anchor, Component& owner, void* data) {
  // A repeated Show keeps the first anchor and data until Hide.
  if (_wanted) return;
  _wanted = true;
  _canvas = canvas;
  _anchor = Ref<Transform>(&anchor);
  _data = data;
  if (canvas == nullptr || _view) return;
  // Small enough for the callback's own storage: a kept view is served without allocating.
  canvas->InstantiateView(_address, _layer, [this, alive = Ref<Component>(&owner)](GameObject& view) {
    // The presenter lives inside its owner, so the owner is checked before any member is touched.
    if (alive) {
      OnReady(view);
    } else {
      view.scene().Destroy(view);
    }
  });
}

void TriggerHudPresenter::OnReady(GameObject& view) {
  Transform* anchor = _anchor.Get();
  // Show, Hide, Show before anything arrives makes two requests: the first view is kept, the
  // second finds _view set and goes back.
  if (!_wanted || _view || anchor == nullptr) {
    _canvas->ReleaseView(_address, _layer, view);
    return;
  }
  _view = Ref<GameObject>(&view);
  if (_setup != nullptr) _setup(view, _data);
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    billboard->Setup(*anchor);
    billboard->PresentHUD(false);
  }
}

void TriggerHudPresenter::Hide() {
  _wanted = false;
  GameObject* view = _view.Get();
  // Cleared before teardown, so a Hide called from within it finds no view and cannot release it
  // twice.
  _view = nullptr;
  if (view == nullptr || _canvas == nullptr) return;
  if (_teardown != nullptr) _teardown(*view, _data);
  _canvas->ReleaseView(_address, _layer, *view);
}

}  // namespace burrow
