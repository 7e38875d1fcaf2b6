/*
 * Slides the cargo counter between two heights as the hero mounts and dismounts. The controller
 * holds one observation on the player manager's mount signal, taken at start or on a later enable
 * and dropped on disable, destroy or quit. Each notification replaces the running tween with a new
 * one towards the height for that mode.
 */
#include "game/vault/cargo_resources_controller.hpp"

#include "engine/tween/ease.hpp"
#include "engine/tween/tweens.hpp"
#include "game/frame/injector.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/i_player_manager.hpp"

namespace burrow {

void CargoResourcesController::Inject(Injector& in) {
  in(_heroesSystem);
}

void CargoResourcesController::OnStart() {
  Subscribe();
}

void CargoResourcesController::OnEnable() {
  // Switched off and on again after its start: it follows the mode again.
  if (Started()) Subscribe();
}

void CargoResourcesController::OnDisable() {
  Unsubscribe();
  _tween.Kill();
}

void CargoResourcesController::OnDestroyImplementation() {
  Unsubscribe();
  _tween.Kill();
}

void CargoResourcesController::OnApplicationQuit() {
  Unsubscribe();
  BaseGameEntityController::OnApplicationQuit();
}

void CargoResourcesController::Subscribe() {
  // A signal already held means the callback is registered, so a repeated call cannot add it
  // twice.
  if (_mountedSignal != nullptr || _heroesSystem == nullptr) return;
  IPlayerManager* manager = _heroesSystem->PlayerManager();
  _mountedSignal = manager != nullptr ? manager->MountChanges() : nullptr;
  if (_mountedSignal == nullptr) return;
  _mountedSignal->Observe(
      Callback<void(const bool&)>::Bind<&CargoResourcesController::OnMountedChanged>(this));
}

void CargoResourcesController::Unsubscribe() {
  if (_mountedSignal == nullptr) return;
  _mountedSignal->RemoveObservation(
      Callback<void(const bool&)>::Bind<&CargoResourcesController::OnMountedChanged>(this));
  // Cleared so that a disable followed by a destroy removes the callback once, and so that
  // Subscribe() can run again.
  _mountedSignal = nullptr;
}

void CargoResourcesController::OnMountedChanged(const bool& isMounted) {
  BillboardController* billboard = _billboard.Get();
  if (billboard == nullptr) return;
  _tween.Kill();
  const float target = isMounted ? _billboardOffset.y : _billboardOffset.x;
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    billboard->SetOffset(0.0f, target);
    return;
  }
  const Ref<BillboardController> ref = _billboard;
  // Starts from the present offset, so a dismount halfway through the rise, at 170 of 120 to 220,
  // goes down from 170 without a jump.
  _tween = tweens
               ->Virtual(billboard->Offset().y, target, MOVE_DURATION,
                         [ref](float value) {
                           if (BillboardController* live = ref.Get()) live->SetOffset(0.0f, value);
                         })
               .SetEase(Ease::InOutSine)
               .SetTarget(*billboard);
}

}  // namespace burrow
