/*
 * Applies each value of an unlock flag to one scene object. OnStart subscribes through the derived
 * class, which delivers the current value to OnUnlocked at once, so a lock may open and remove
 * itself before a label is considered. A shut lock stays subscribed and can hold a label view
 * until it is destroyed. The _removed flag stops callbacks that still arrive after removal.
 */
#include "game/requirements/base_lock_controller.hpp"

#include <utility>

#include "engine/scene/scene.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/frame/injector.hpp"
#include "game/requirements/i_lock_object.hpp"

namespace burrow {
namespace {

void SwitchObject(GameObject* target, bool active) {
  if (target == nullptr) return;
  if (auto* lockObject = target->GetComponent<ILockObject>()) {
    lockObject->SetLockActive(active);
    return;
  }
  target->SetActive(active);
}

}  // namespace

void BaseLockController::Inject(Injector& in) {
  in(_navigationSystem);
  in(_canvasSystem);
}

void BaseLockController::OnStart() {
  // SubscribeToUnlock has already run OnUnlocked when it returns, so _removed is set here for a
  // lock that was open from the start.
  if (!SubscribeToUnlock() || _removed) return;
  if (WantsLabel()) CreateLabel();
}

void BaseLockController::OnUnlocked(const bool& unlocked) {
  if (_removed) return;
  if (_isFirstLoad && unlocked && !_activateOnFirstLoad) {
    // Opened in an earlier session and meant to stay as the designer left it: gone for good.
    Switch(false);
    RemoveSelf();
    return;
  }
  if (unlocked) {
    Open();
  } else {
    // With _reverse false the object is inactive while shut and Open makes it active; with
    // _reverse true both are swapped.
    Switch(_reverse);
  }
  _isFirstLoad = false;
}

void BaseLockController::Open() {
  // Reads _isFirstLoad before OnUnlocked clears it: a lock already open at the first value moves
  // the camera only with _navigateOnFirstLoad.
  const bool navigate = _navigateWhenUnlocked && (!_isFirstLoad || _navigateOnFirstLoad);
  GameObject* target = _objectToOperate.Get();
  NavigateToEventPtr visit;
  if (navigate && target != nullptr && _navigationSystem != nullptr)
    visit = _navigationSystem->NavigateTo(*target);
  // The lock is gone before the camera arrives: what happens then may not reach back into it.
  auto apply = [target = _objectToOperate, active = !_reverse, events = _operateEvents]() {
    SwitchObject(target.Get(), active);
    for (const SceneObjectAction& action : events) action.Run();
  };
  if (visit != nullptr) {
    visit->AddOnCameraEntry(std::move(apply));
  } else {
    apply();
  }
  RemoveSelf();
}

void BaseLockController::Switch(bool active) {
  SwitchObject(_objectToOperate.Get(), active);
}

void BaseLockController::RemoveSelf() {
  _removed = true;
  CleanupBindings();
  gameObject().scene().Destroy(*this);
}

void BaseLockController::CreateLabel() {
  if (_canvasSystem == nullptr || _objectToOperate.Get() == nullptr) return;
  // The view may arrive after the lock is destroyed, so the callback holds a Ref and checks it
  // instead of capturing this.
  Ref<BaseLockController> self(this);
  _canvasSystem->InstantiateView(LabelAddress(), HudLayer::Rear, [self](GameObject& view) {
    if (BaseLockController* controller = self.Get()) {
      controller->OnLabelReady(view);
    }
  });
}

void BaseLockController::OnLabelReady(GameObject& view) {
  GameObject* target = _objectToOperate.Get();
  if (_removed || target == nullptr || _canvasSystem == nullptr) {
    // The view goes straight back without being stored, so OnDestroyImplementation has nothing to
    // release for it.
    if (_canvasSystem != nullptr) _canvasSystem->ReleaseView(LabelAddress(), HudLayer::Rear, view);
    return;
  }
  _labelView = Ref<GameObject>(&view);
  SetupLabel(view);
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    billboard->Setup(target->transform());
    billboard->PresentHUD(true);
  }
}

void BaseLockController::OnDestroyImplementation() {
  GameObject* view = _labelView.Get();
  _labelView = nullptr;
  if (view == nullptr || _canvasSystem == nullptr) return;
  // The derived class drops its view model while the view is still held, before the canvas system
  // takes it back.
  ReleaseLabel(*view);
  _canvasSystem->ReleaseView(LabelAddress(), HudLayer::Rear, *view);
}

}  // namespace burrow
