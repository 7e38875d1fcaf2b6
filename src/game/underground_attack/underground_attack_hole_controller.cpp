/*
 * Drives a hole's sand burst, lock cap, level badge and dive timer from the hole's model. OnStart
 * fetches the model and subscribes to its state and lock; from then on Update ticks the model, and
 * its changes come back here as effects. The badge and the timer view arrive later through canvas
 * callbacks, so those callbacks hold a Ref to the controller and OnTimerViewReady also checks that
 * its request is still current. Views go back to the canvas with the template and layer they were
 * asked for, after their view models are destroyed.
 */
#include "game/underground_attack/underground_attack_hole_controller.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/frame/injector.hpp"
#include "game/requirements/level_lock_view.hpp"
#include "game/underground_attack/one_shot_effect.hpp"
#include "game/underground_attack/underground_attack_system.hpp"
#include "game/underground_attack/underground_attack_view.hpp"

namespace burrow {

void UndergroundAttackHoleController::Inject(Injector& in) {
  in(_undergroundAttackSystem);
  in(_navigationSystem);
  in(_canvasSystem);
}

IUndergroundAttackHoleModel* UndergroundAttackHoleController::Model() {
  return _model;
}

void UndergroundAttackHoleController::OnStart() {
  // Without the system or a model the hole stays inert: _model is null, so Update ticks nothing
  // and no view is requested.
  if (_undergroundAttackSystem == nullptr) return;
  _model = _undergroundAttackSystem->GetModel(_attackHoleConfig);
  if (_model == nullptr) return;
  Observe(
      _model->State(),
      Callback<void(const UndergroundAttackState&)>::Bind<&UndergroundAttackHoleController::OnStateChanged>(
          this));
  Observe(_model->IsUnlocked(),
          Callback<void(const bool&)>::Bind<&UndergroundAttackHoleController::OnUnlockChanged>(this));
  CreateLockedView();
  // Sets the starting look without a camera visit. If the badge has not arrived yet this switches
  // just the cap, and OnLockedViewReady later brings the badge in line.
  ApplyLockedLook(_model->IsUnlocked().Value());
}

void UndergroundAttackHoleController::Update() {
  const Engine* engine = Engine::Current();
  if (_model != nullptr && engine != nullptr) _model->Tick(engine->time().deltaTime());
}

void UndergroundAttackHoleController::OnStateChanged(const UndergroundAttackState& state) {
  if (state == UndergroundAttackState::Underground) {
    PlayExplosion();
    // The timer follows the worm, so OnDiveStarted must have stored the diver before the model
    // turns Underground; with no diver ShowTimer requests no view.
    ShowTimer();
  } else {
    HideTimer();
  }
}

void UndergroundAttackHoleController::OnUnlockChanged(const bool& unlocked) {
  // Counts locks as well as unlocks, so a late camera callback can tell that it is stale. Open
  // (1), shut (2), open again (3): the callback holding 1 does nothing, and the one holding 3
  // updates the look.
  const uint32_t visit = ++_unlockVisit;
  if (!unlocked) {
    ApplyLockedLook(false);
    return;
  }
  NavigateToEventPtr event =
      _navigationSystem != nullptr ? _navigationSystem->NavigateTo(transform()) : nullptr;
  if (event == nullptr) {
    // No camera to show it: the cap comes off at once.
    ApplyLockedLook(true);
    return;
  }
  // The camera may arrive after the hole is destroyed, hence the Ref instead of a plain pointer.
  // The look is taken from the model at arrival, not assumed to be open.
  event->AddOnCameraEntry([self = Ref<UndergroundAttackHoleController>(this), visit] {
    UndergroundAttackHoleController* hole = self.Get();
    if (hole == nullptr || visit != hole->_unlockVisit || hole->_model == nullptr) return;
    hole->ApplyLockedLook(hole->_model->IsUnlocked().Value());
  });
}

void UndergroundAttackHoleController::ApplyLockedLook(bool unlocked) {
  // The cap and the badge are handled separately, so the cap still follows the lock while the
  // badge has no billboard.
  if (GameObject* visual = _lockedVisual.Get()) visual->SetActive(!unlocked);
  BillboardController* billboard = _lockedViewBillboard.Get();
  if (billboard == nullptr) return;
  if (unlocked) {
    billboard->DismissHUD(false);
  } else {
    billboard->PresentHUD(false);
  }
}

void UndergroundAttackHoleController::PlayExplosion() {
  PlayOneShotEffect(_explosionTemplate, transform().position());
}

void UndergroundAttackHoleController::CreateLockedView() {
  if (_canvasSystem == nullptr || _lockedViewTemplate.empty()) return;
  _canvasSystem->InstantiateView(_lockedViewTemplate, HudLayer::Rear,
                                 [self = Ref<UndergroundAttackHoleController>(this)](GameObject& view) {
                                   if (UndergroundAttackHoleController* hole = self.Get())
                                     hole->OnLockedViewReady(view);
                                 });
}

void UndergroundAttackHoleController::OnLockedViewReady(GameObject& view) {
  // Stored before the early return below, so that OnDestroyImplementation can give back even a
  // badge without a billboard.
  _lockedView = Ref<GameObject>(&view);
  if (auto* lockView = view.GetComponent<LevelLockView>())
    lockView->Setup(std::make_unique<LevelLockViewModel>(_model->PlayerLockModel()));
  auto* billboard = view.GetComponent<BillboardController>();
  if (billboard == nullptr) return;
  _lockedViewBillboard = Ref<BillboardController>(billboard);
  Transform* center = _lockedViewCenter.Get();
  billboard->Setup(center != nullptr ? *center : transform());
  billboard->SetOffset(_lockedScreenOffset.x, _lockedScreenOffset.y);
  // The lock may have changed while the view was being created, and ApplyLockedLook had no
  // billboard to act on then, so the value is read again here.
  const bool unlocked = _model->IsUnlocked().Value();
  if (unlocked) {
    billboard->DismissHUD(true);
  } else {
    billboard->PresentHUD(true);
  }
}

void UndergroundAttackHoleController::ShowTimer() {
  _timerWanted = true;
  // A timer view that is still held is kept, so a second call while it is up requests nothing.
  if (_canvasSystem == nullptr || _timerViewTemplate.empty() || !_diver || _timerView) return;
  // Ties the view to this dive. If request 1 is still pending when the worm leaves (2) and dives
  // again (3), view 1 is handed back on arrival and view 3 is kept.
  const uint32_t request = ++_timerRequest;
  _canvasSystem->InstantiateView(
      _timerViewTemplate, HudLayer::Rear,
      [self = Ref<UndergroundAttackHoleController>(this), request](GameObject& view) {
        if (UndergroundAttackHoleController* hole = self.Get()) {
          hole->OnTimerViewReady(view, request);
        }
      });
}

void UndergroundAttackHoleController::OnTimerViewReady(GameObject& view, uint32_t request) {
  Transform* diver = _diver.Get();
  // The dive can end or the worm can disappear before the view arrives; the view is then returned
  // at once, before any view model is made for it.
  if (!_timerWanted || request != _timerRequest || diver == nullptr || _model == nullptr) {
    _canvasSystem->ReleaseView(_timerViewTemplate, HudLayer::Rear, view);
    return;
  }
  _timerView = Ref<GameObject>(&view);
  if (auto* timer = view.GetComponent<UndergroundAttackView>())
    timer->Setup(std::make_unique<UndergroundAttackViewModel>(*_model));
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    billboard->Setup(*diver);
    billboard->SetOffset(_timerScreenOffset.x, _timerScreenOffset.y);
    billboard->PresentHUD(false);
  }
}

void UndergroundAttackHoleController::HideTimer() {
  _timerWanted = false;
  // Makes a view that is still on its way fail the request check in OnTimerViewReady.
  ++_timerRequest;
  GameObject* view = _timerView.Get();
  // The reference is dropped before the release, so a repeated call finds no view and cannot
  // release it twice.
  _timerView.Reset();
  if (view == nullptr || _canvasSystem == nullptr) return;
  if (auto* timer = view->GetComponent<UndergroundAttackView>()) {
    timer->ReleaseRing();
    timer->DestroyViewModel();
  }
  _canvasSystem->ReleaseView(_timerViewTemplate, HudLayer::Rear, *view);
}

void UndergroundAttackHoleController::OnDestroyImplementation() {
  // Runs first because it also cancels a pending timer request, not just the timer on show.
  HideTimer();
  GameObject* view = _lockedView.Get();
  _lockedView.Reset();
  if (view == nullptr || _canvasSystem == nullptr) return;
  if (auto* lockView = view->GetComponent<LevelLockView>()) lockView->DestroyViewModel();
  _canvasSystem->ReleaseView(_lockedViewTemplate, HudLayer::Rear, *view);
}

}  // namespace burrow
