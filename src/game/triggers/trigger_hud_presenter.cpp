#include "game/triggers/trigger_hud_presenter.hpp"

#include <utility>

#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"

namespace burrow {

TriggerHudPresenter::TriggerHudPresenter(std::string address, HudLayer layer, ViewStep teardown)
    : _address(std::move(address)), _layer(layer), _teardown(std::move(teardown)) {}

TriggerHudPresenter::~TriggerHudPresenter() = default;

void TriggerHudPresenter::Show(CanvasSystem* canvas, Transform& anchor, Ref<Component> owner,
                               ViewStep setup) {
  if (_wanted) return;
  _wanted = true;
  _canvas = canvas;
  if (canvas == nullptr) return;
  const uint32_t request = ++_request;
  const Ref<Transform> anchorRef(&anchor);
  canvas->InstantiateView(_address, _layer,
                          [this, canvas, owner, request, anchorRef, setup = std::move(setup),
                           address = _address, layer = _layer](GameObject& view) {
                            // The zone is gone: nobody is left to hide the view later.
                            if (!owner) {
                              canvas->ReleaseView(address, layer, view);
                              return;
                            }
                            OnReady(view, request, anchorRef.Get(), setup);
                          });
}

void TriggerHudPresenter::OnReady(GameObject& view, uint32_t request, Transform* anchor,
                                  const ViewStep& setup) {
  if (!_wanted || request != _request || anchor == nullptr) {
    _canvas->ReleaseView(_address, _layer, view);
    return;
  }
  _view = Ref<GameObject>(&view);
  if (setup) setup(view);
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    billboard->Setup(*anchor);
    billboard->PresentHUD(false);
  }
}

void TriggerHudPresenter::Hide() {
  _wanted = false;
  ++_request;
  GameObject* view = _view.Get();
  _view = nullptr;
  if (view == nullptr || _canvas == nullptr) return;
  if (_teardown) _teardown(*view);
  _canvas->ReleaseView(_address, _layer, *view);
}

}  // namespace burrow
