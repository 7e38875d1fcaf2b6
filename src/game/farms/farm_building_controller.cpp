/*
 * Ties one farm's model to its scene object. OnStart looks the model up by id, requests the stock
 * bar and lock marker, then follows the model's active flag. Switching on waits for a camera visit
 * when there is one, while switching off is immediate; both end in ApplyActivity, which sets the
 * animator, the interaction zone and the stock bar together. ToggleOn and ToggleOff show and
 * remove the button that opens the farm window. Whatever needs the model must allow for null,
 * since a farm without a row never gets one.
 */
#include "game/farms/farm_building_controller.hpp"

#include <memory>

#include "engine/animation/animator.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/farms/farm_buildings_system.hpp"
#include "game/farms/farm_view.hpp"
#include "game/farms/farm_view_model.hpp"
#include "game/farms/farm_window_view.hpp"
#include "game/farms/farm_window_view_model.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/pools/id_component.hpp"
#include "game/requirements/item_lock_through_quest_view.hpp"
#include "game/requirements/item_lock_through_quest_view_model.hpp"
#include "game/triggers/cta_trigger_view.hpp"
#include "game/triggers/cta_trigger_view_model.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {

void FarmBuildingController::Inject(Injector& in) {
  in(_farmBuildingsSystem);
  in(_windowsSystem);
  in(_canvasSystem);
  in(_heroesSystem);
  in(_upgradesSystem);
  in(_navigationSystem);
}

std::string FarmBuildingController::Id() const {
  IdComponent* id = _idComponent.Get();
  if (id == nullptr) id = gameObject().GetComponent<IdComponent>();
  return id != nullptr ? id->Id() : gameObject().name();
}

void FarmBuildingController::OnStart() {
  if (_farmBuildingsSystem == nullptr) return;
  const std::string id = Id();
  _model = _farmBuildingsSystem->GetModel(id);
  if (_model == nullptr) {
    // Left as placed, without views.
    Debug::LogErrorF(
        "FarmBuildingController: object '{0}' names farm '{1}', which the farms table does not have",
        gameObject().name(), id);
    return;
  }
  // The view callback captures this pointer by value instead of the controller, so it relies only
  // on the model still being there when the view is made.
  FarmModel* model = _model;
  // Shown only while the farm works (ApplyActivity presents it).
  _farmView.Request(
      _canvasSystem, _farmViewPrefab, HudLayer::Rear, transform(),
      [model](GameObject& view) {
        if (auto* farmView = view.GetComponent<FarmView>())
          farmView->Setup(std::make_unique<FarmViewModel>(*model));
      },
      false);
  if (Context* context = GetContext()) {
    const std::string itemId = _model->Config().RequiredItemId();
    _itemLockView.Request(_canvasSystem, _itemLockViewPrefab, HudLayer::Rear, transform(),
                          [context, itemId](GameObject& view) {
                            if (auto* lock = view.GetComponent<ItemLockThroughQuestView>())
                              lock->Setup(std::make_unique<ItemLockThroughQuestViewModel>(*context, itemId));
                          });
  }
  Observe(_model->IsActive(),
          Callback<void(const bool&)>::Bind<&FarmBuildingController::OnActiveChanged>(this));
  // Applies the starting value directly, without the camera visit that OnActiveChanged asks for,
  // so a farm already working is simply shown as such.
  ApplyActivity(_model->IsActive().Value());
}

void FarmBuildingController::OnActiveChanged(const bool& active) {
  if (!active) {
    ApplyActivity(false);
    return;
  }
  NavigateToEventPtr visit;
  if (_navigationSystem != nullptr)
    visit = _navigationSystem->NavigateTo(transform(), NavigationPriority::Default);
  if (visit == nullptr) {
    // No camera to show it: switch on now rather than never.
    ApplyActivity(true);
    return;
  }
  // The camera arrives later, when this object may be gone or the farm switched off again, so the
  // callback holds a Ref and checks the flag anew. If the flag goes true, then false during the
  // flight, the false is applied at once and the arrival changes nothing.
  Ref<FarmBuildingController> self(this);
  visit->AddOnCameraEntry([self] {
    FarmBuildingController* farm = self.Get();
    if (farm != nullptr && farm->_model != nullptr && farm->_model->IsActive().Value())
      farm->ApplyActivity(true);
  });
}

void FarmBuildingController::ApplyActivity(bool active) {
  _applied = active;
  if (Animator* animator = _animator.Get()) animator->SetBool("IsActive", active);
  if (GameObject* trigger = _triggerObject.Get()) trigger->SetActive(active);
  if (active) {
    _farmView.Present();
  } else {
    _farmView.Dismiss();
    // The zone has just been switched off, so the button is taken down here too; otherwise it
    // could still open the window of a farm that no longer works.
    ToggleOff();
  }
}

void FarmBuildingController::ToggleOn() {
  // The model is null until OnStart has found it, so a zone that reports before then shows no
  // button.
  if (_model == nullptr) return;
  IObservableValue<bool>* badge =
      _upgradesSystem != nullptr ? _upgradesSystem->GetBadging(_upgradeFilter) : nullptr;
  // The view callback keeps a reference to this badge, not a copy, so the fallback is a member: a
  // local would be gone once ToggleOn returns.
  IObservableValue<bool>& shownBadge = badge != nullptr ? *badge : _noBadge;
  Ref<FarmBuildingController> self(this);
  _ctaView.Request(_canvasSystem, _ctaViewPrefab, HudLayer::Front, transform(),
                   [self, &shownBadge](GameObject& view) {
                     auto* button = view.GetComponent<CtaTriggerView>();
                     if (button == nullptr) return;
                     button->Setup(std::make_unique<CtaTriggerViewModel>(
                         [self] {
                           if (FarmBuildingController* farm = self.Get()) farm->PresentWindow();
                         },
                         shownBadge));
                   });
}

void FarmBuildingController::ToggleOff() {
  _ctaView.ReleaseShowing<CtaTriggerView>();
}

void FarmBuildingController::PresentWindow() {
  if (_model == nullptr || _windowsSystem == nullptr) return;
  Context* context = GetContext();
  if (context == nullptr) return;
  _windowsSystem->Present<FarmWindowView>(
      FarmWindowViewModel::WINDOW_NAME,
      std::make_unique<FarmWindowViewModel>(*context, *_model, _buildingName, _upgradeFilter));
}

void FarmBuildingController::OnDestroyImplementation() {
  // Announces the end of the interaction while the views still exist, then releases them.
  _interactionDoneSignal.Notify();
  _ctaView.ReleaseShowing<CtaTriggerView>();
  _farmView.ReleaseShowing<FarmView>();
  _itemLockView.ReleaseShowing<ItemLockThroughQuestView>();
}

}  // namespace burrow
