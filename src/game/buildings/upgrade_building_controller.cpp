/*
 * Runs two HUD pieces over a building: a billboard requested once at start, and a call-to-action
 * button requested by ToggleOn and given back by ToggleOff. Both go through Show, which asks the
 * canvas for a view, OnViewReady, which accepts or returns what arrives, and Release. Views arrive
 * through a callback, so each piece keeps a wanted flag and a request number to recognise a view
 * it no longer needs. Pressing the button opens the window, whose dismissal raises the
 * interaction-done signal.
 */
#include "game/buildings/upgrade_building_controller.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "game/buildings/upgrade_billboard_view.hpp"
#include "game/buildings/upgrade_window_view.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/economy_views/upgrade_window_view_model.hpp"
#include "game/triggers/cta_trigger_view.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {

void UpgradeBuildingController::Inject(Injector& in) {
  in(_upgradesSystem);
  in(_canvasSystem);
  in(_windowsSystem);
}

void UpgradeBuildingController::OnStart() {
  Show(_billboard, _billboardTemplate, HudLayer::Rear);
}

void UpgradeBuildingController::ToggleOn() {
  Show(_cta, _ctaViewTemplate, HudLayer::Front);
}

void UpgradeBuildingController::ToggleOff() {
  Release(_cta, _ctaViewTemplate, HudLayer::Front);
}

UpgradeWindowView* UpgradeBuildingController::PresentWindow() {
  Context* context = GetContext();
  if (_windowsSystem == nullptr || context == nullptr) return nullptr;
  UpgradeWindowView* window = _windowsSystem->Present<UpgradeWindowView, UpgradeWindowViewModel>(
      UpgradeWindowViewModel::WINDOW_NAME,
      std::make_unique<UpgradeWindowViewModel>(*context, _buildingName, _upgradeFilter));
  // A refused window gets no dismiss handler, so an already open one does not notify twice on
  // closing.
  if (window == nullptr) return nullptr;
  // The handler goes through a Ref because the window may still be open when the building is
  // destroyed.
  Ref<UpgradeBuildingController> self(this);
  window->OnDismiss().Add([self](IWindowView&) {
    if (UpgradeBuildingController* building = self.Get()) building->OnWindowClosed();
  });
  return window;
}

void UpgradeBuildingController::OnWindowClosed() {
  _interactionDoneSignal.Notify();
}

void UpgradeBuildingController::Show(HudPiece& piece, const std::string& address, HudLayer layer) {
  // A repeated ToggleOn stops here, so a piece never has two requests running.
  if (piece.wanted) return;
  piece.wanted = true;
  if (_canvasSystem == nullptr) return;
  if (address.empty()) {
    Debug::LogWarningF("UpgradeBuildingController '{0}': no {1} template; shown without it",
                       gameObject().name(), layer == HudLayer::Rear ? "billboard" : "call-to-action");
    return;
  }
  // Numbers start at 1, and Release resets the piece to 0. If the button asks as 2, is toggled off
  // and on again, it now waits for 3, and a late view for 2 is sent back.
  const uint32_t request = ++_requests;
  // Stored before the canvas is called, so a view delivered during that call already matches.
  piece.request = request;
  Ref<UpgradeBuildingController> self(this);
  // Points into this controller, so the callback may use it only after the Ref has resolved.
  HudPiece* target = &piece;
  _canvasSystem->InstantiateView(address, layer, [self, target, request, layer](GameObject& view) {
    if (UpgradeBuildingController* building = self.Get())
      building->OnViewReady(*target, request, layer, view);
  });
}

void UpgradeBuildingController::OnViewReady(HudPiece& piece, uint32_t request, HudLayer layer,
                                            GameObject& view) {
  // The piece does not store its address; which member it is tells the template it came from.
  const std::string& address = &piece == &_billboard ? _billboardTemplate : _ctaViewTemplate;
  if (!piece.wanted || piece.request != request) {
    _canvasSystem->ReleaseView(address, layer, view);
    return;
  }
  piece.view = Ref<GameObject>(&view);
  IObservableValue<bool>* badge =
      _upgradesSystem != nullptr ? _upgradesSystem->GetBadging(_upgradeFilter) : nullptr;
  if (&piece == &_billboard) {
    if (auto* billboardView = view.GetComponent<UpgradeBillboardView>())
      billboardView->Setup(std::make_unique<UpgradeBillboardViewModel>(badge));
  } else if (auto* ctaView = view.GetComponent<CtaTriggerView>()) {
    Ref<UpgradeBuildingController> self(this);
    // The button needs a badge to follow, so a group without one gets the member that stays false.
    // The billboard's model takes the null pointer as it is.
    ctaView->Setup(std::make_unique<CtaTriggerViewModel>(
        [self] {
          if (UpgradeBuildingController* building = self.Get()) building->PresentWindow();
        },
        badge != nullptr ? *badge : _noBadge));
  }
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    billboard->Setup(AnchorOf(piece));
    billboard->PresentHUD(false);
  }
}

void UpgradeBuildingController::Release(HudPiece& piece, const std::string& address, HudLayer layer) {
  // Cleared even when no view has arrived yet, so OnViewReady returns the one still on its way. A
  // second call finds no view and does nothing more.
  piece.wanted = false;
  piece.request = 0;
  GameObject* view = piece.view.Get();
  piece.view = nullptr;
  if (view == nullptr) return;
  // View models are dropped before the view goes back, so a returned view no longer follows this
  // building's badge.
  if (auto* billboardView = view->GetComponent<UpgradeBillboardView>()) billboardView->DestroyViewModel();
  if (auto* ctaView = view->GetComponent<CtaTriggerView>()) ctaView->DestroyViewModel();
  if (_canvasSystem != nullptr) _canvasSystem->ReleaseView(address, layer, *view);
}

Transform& UpgradeBuildingController::AnchorOf(const HudPiece& piece) {
  Transform* anchor = &piece == &_billboard ? _billboardAnchor.Get() : _ctaAnchor.Get();
  return anchor != nullptr ? *anchor : transform();
}

void UpgradeBuildingController::OnApplicationQuit() {
  BaseGameEntityController::OnApplicationQuit();
  // The badges go with the level's systems, which are cleaned before the scene is torn down.
  Release(_cta, _ctaViewTemplate, HudLayer::Front);
  Release(_billboard, _billboardTemplate, HudLayer::Rear);
  // With the views released and the canvas cleared, the later destroy step has nothing left to
  // return.
  _canvasSystem = nullptr;
}

void UpgradeBuildingController::OnDestroyImplementation() {
  // Ends an interaction still in progress. A listener may answer with ToggleOff, as releasing
  // twice is harmless.
  _interactionDoneSignal.Notify();
  Release(_cta, _ctaViewTemplate, HudLayer::Front);
  Release(_billboard, _billboardTemplate, HudLayer::Rear);
}

}  // namespace burrow
