/*
 * Ties one pooled scene object to a drop model and to a countdown view that arrives later through
 * a callback. Setup drops the previous view, stores the model and requests a new view; OnViewReady
 * accepts it only if the request number still matches. Interact frees the model and throws its
 * loot, while disabling the object returns the view and forgets the model.
 */
#include "game/hero_drops/hero_drop_controller.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "engine/scene/transform.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/frame/context.hpp"
#include "game/hero_drops/hero_drop_view.hpp"
#include "game/loot/loot_system.hpp"

namespace burrow {

void HeroDropController::Inject(Injector& in) {
  in(_canvasSystem);
  in(_lootSystem);
}

void HeroDropController::Setup(IHeroDropModel& model, Context& context) {
  ReleaseView();
  _model = &model;
  context.DoInject(*this);
  if (_canvasSystem == nullptr) return;
  const uint32_t request = ++_viewRequest;
  Ref<HeroDropController> self(this);
  _canvasSystem->InstantiateView(_heroDropViewTemplate, HudLayer::Rear, [self, request](GameObject& view) {
    if (HeroDropController* controller = self.Get()) controller->OnViewReady(request, view);
  });
}

void HeroDropController::OnViewReady(uint32_t request, GameObject& view) {
  // Taken away (or set up again) while the view was being made: it goes straight back.
  if (request != _viewRequest || _model == nullptr || !gameObject().activeInHierarchy()) {
    if (_canvasSystem != nullptr) _canvasSystem->ReleaseView(_heroDropViewTemplate, HudLayer::Rear, view);
    return;
  }
  _heroDropView = Ref<GameObject>(&view);
  if (auto* dropView = view.GetComponent<burrow::HeroDropView>())
    dropView->Setup(std::make_unique<HeroDropViewModel>(*_model));
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    billboard->Setup(transform());
    billboard->PresentHUD(false);
  }
}

void HeroDropController::Interact() {
  if (_model == nullptr || _model->IsFree().Value()) return;
  // Freed before the loot is thrown, so a second call stops at the check above and cannot drop the
  // cargo twice.
  _model->Free();
  if (_lootSystem == nullptr) {
    Debug::LogWarning("HeroDropController: no LootSystem, the drop's cargo is lost");
    return;
  }
  _lootSystem->DropLoot(transform().position(), _model->Loot());
}

void HeroDropController::OnDisable() {
  // Pooled: the drop system lets the model go next.
  Release();
}

void HeroDropController::Release() {
  ReleaseView();
  _model = nullptr;
}

void HeroDropController::ReleaseView() {
  // Raised even when no view is held, to outdate a request still under way: if Setup asked with
  // number 2, a release makes it 3 and the late view is returned.
  ++_viewRequest;
  GameObject* view = _heroDropView.Get();
  _heroDropView = nullptr;
  if (view == nullptr) return;
  // The view model refers to a value inside the drop model, so it goes while that model still
  // exists.
  if (auto* dropView = view->GetComponent<burrow::HeroDropView>()) dropView->DestroyViewModel();
  if (_canvasSystem != nullptr) _canvasSystem->ReleaseView(_heroDropViewTemplate, HudLayer::Rear, *view);
}

}  // namespace burrow
