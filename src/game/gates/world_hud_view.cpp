/*
 * Keeps at most one canvas view for its owner through a request answered by callback. Request
 * starts it, OnViewReady takes in the view that arrives, and Present and Dismiss record the wish
 * in _presented, so that it also counts for a view still on its way. The shared Pending flag ties
 * each callback to its own request: clearing it turns a late view back, even after this object is
 * destroyed.
 */
#include "game/gates/world_hud_view.hpp"

#include "engine/scene/transform.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"

namespace burrow {

WorldHudView::~WorldHudView() {
  // The canvas may already be gone at the end of the level: only forget the request then.
  if (_pending) _pending->wanted = false;
}

void WorldHudView::Request(CanvasSystem* canvas, const std::string& address, HudLayer layer,
                           Transform& anchor, OnReady onReady, bool present) {
  // Must come first: it cancels the earlier request and clears _presented, which is set again
  // below.
  Release();
  if (canvas == nullptr || address.empty()) return;
  _canvas = canvas;
  _address = address;
  _layer = layer;
  _presented = present;
  auto pending = std::make_shared<Pending>();
  _pending = pending;
  Ref<Transform> target(&anchor);
  // The fields are filled before this call, so a callback that runs at once finds them set. The
  // callback touches `this` only after checking `wanted`.
  canvas->InstantiateView(
      address, layer,
      [this, pending, canvas, address, layer, target, onReady = std::move(onReady)](GameObject& view) {
        // Let go before it came (this slot may be gone with its controller): back to the canvas.
        if (!pending->wanted) {
          canvas->ReleaseView(address, layer, view);
          return;
        }
        OnViewReady(view, target.Get(), onReady);
      });
}

void WorldHudView::OnViewReady(GameObject& view, Transform* anchor, const OnReady& onReady) {
  _view = Ref<GameObject>(&view);
  if (onReady) onReady(view);
  auto* billboard = view.GetComponent<BillboardController>();
  if (billboard != nullptr && anchor != nullptr) billboard->Setup(*anchor);
  if (_presented) {
    if (billboard != nullptr) {
      billboard->PresentHUD(false);
    } else {
      view.SetActive(true);
    }
  } else {
    view.SetActive(false);
  }
}

void WorldHudView::Present() {
  _presented = true;
  GameObject* view = _view.Get();
  if (view == nullptr) return;
  if (auto* billboard = view->GetComponent<BillboardController>()) {
    billboard->PresentHUD(false);
  } else {
    view->SetActive(true);
  }
}

void WorldHudView::Dismiss() {
  _presented = false;
  GameObject* view = _view.Get();
  if (view == nullptr) return;
  if (auto* billboard = view->GetComponent<BillboardController>()) {
    billboard->DismissHUD(false);
  } else {
    view->SetActive(false);
  }
}

void WorldHudView::Release() {
  if (_pending) _pending->wanted = false;
  _pending.reset();
  GameObject* view = _view.Get();
  // Cleared before the hand-back, so a second Release finds nothing to return.
  _view = nullptr;
  _presented = false;
  if (view != nullptr && _canvas != nullptr) _canvas->ReleaseView(_address, _layer, *view);
}

}  // namespace burrow
