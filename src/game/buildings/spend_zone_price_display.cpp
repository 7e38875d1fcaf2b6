/*
 * Asks the canvas system for a price view when the zone starts, connects it to the zone's price
 * once it arrives, and hands it back when the component is destroyed or the application quits. The
 * view comes through a callback, so _wanted records whether it is still needed at that point.
 */
#include "game/buildings/spend_zone_price_display.hpp"

#include "engine/log/debug.hpp"
#include "game/buildings/price_view.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy_views/test_spendable_entity.hpp"

namespace burrow {

void SpendZonePriceDisplay::Inject(Injector& in) {
  in(_canvasSystem);
}

void SpendZonePriceDisplay::OnStart() {
  if (_canvasSystem == nullptr) return;
  if (_priceViewTemplate.empty()) {
    Debug::LogWarningF("SpendZonePriceDisplay '{0}': no price view template; the price is not shown",
                       gameObject().name());
    return;
  }
  _wanted = true;
  // The callback can run after this component is gone; the Ref then gives null, where a captured
  // this would dangle.
  Ref<SpendZonePriceDisplay> self(this);
  _canvasSystem->InstantiateView(_priceViewTemplate, HudLayer::Rear, [self](GameObject& view) {
    if (SpendZonePriceDisplay* display = self.Get()) display->OnViewReady(view);
  });
}

void SpendZonePriceDisplay::OnViewReady(GameObject& view) {
  auto* zone = gameObject().GetComponent<TestSpendableEntity>();
  PriceViewModel* price = zone != nullptr ? zone->GetPriceViewModel() : nullptr;
  if (!_wanted || price == nullptr) {
    _canvasSystem->ReleaseView(_priceViewTemplate, HudLayer::Rear, view);
    return;
  }
  _view = Ref<GameObject>(&view);
  if (auto* priceView = view.GetComponent<PriceView>()) priceView->Setup(price);
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    Transform* anchor = _anchor.Get();
    billboard->Setup(anchor != nullptr ? *anchor : transform());
    billboard->PresentHUD(false);
  }
}

void SpendZonePriceDisplay::Release() {
  _wanted = false;
  GameObject* view = _view.Get();
  // Cleared before the view is handed back, so a second Release, such as destruction after
  // quitting, finds no view and returns early.
  _view = nullptr;
  if (view == nullptr) return;
  // The view drops the zone's price before it goes back, so its bindings do not outlive the use of
  // that view model.
  if (auto* priceView = view->GetComponent<PriceView>())
    priceView->Setup(static_cast<PriceViewModel*>(nullptr));
  if (_canvasSystem != nullptr) _canvasSystem->ReleaseView(_priceViewTemplate, HudLayer::Rear, *view);
}

void SpendZonePriceDisplay::OnApplicationQuit() {
  BaseGameEntityController::OnApplicationQuit();
  Release();
  _canvasSystem = nullptr;
}

void SpendZonePriceDisplay::OnDestroyImplementation() {
  Release();
}

}  // namespace burrow
