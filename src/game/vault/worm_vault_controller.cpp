/*
 * Puts a stat-driven lock on top of the base collect controller's own. OnStart takes the model and
 * observes its value; a change reaches OnUnlockChanged, which refreshes the pad at once when the
 * vault locks, but on opening goes through ShowUnlocked and may wait for the camera. Either way
 * the refresh is HandleCargo with the current cargo size.
 */
#include "game/vault/worm_vault_controller.hpp"

#include "engine/scene/game_object.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/frame/injector.hpp"
#include "game/ui/i_window_view.hpp"
#include "game/ui/windows_system.hpp"
#include "game/vault/worm_vault_system.hpp"

namespace burrow {

void WormVaultController::Inject(Injector& in) {
  VaultCollectController::Inject(in);
  in(_wormVaultSystem);
  in(_navigationSystem);
  in(_windowsSystem);
}

void WormVaultController::OnStart() {
  if (_wormVaultSystem != nullptr) {
    // GetModel makes a new model on each call, so it is fetched once here and kept.
    _model = &_wormVaultSystem->GetModel();
    Observe(_model->IsUnlocked(),
            Callback<void(const bool&)>::Bind<&WormVaultController::OnUnlockChanged>(this));
  }
  VaultCollectController::OnStart();
}

bool WormVaultController::IsUnlocked() const {
  return _model != nullptr && _model->IsUnlocked().Value() && VaultCollectController::IsUnlocked();
}

void WormVaultController::Interact() {
  if (_model == nullptr || !_model->IsUnlocked().Value()) return;
  VaultCollectController::Interact();
}

void WormVaultController::OnUnlockChanged(const bool& isUnlocked) {
  if (!isUnlocked) {
    // Locked again (an upgrade reset): the pad closes where it stands.
    HandleCargo(CurrentCargoSize());
    return;
  }
  if (_windowsSystem != nullptr) {
    if (IWindowView* window = _windowsSystem->GetWindow<IWindowView>(UPGRADE_WINDOW)) window->PlayOnClose();
  }
  ShowUnlocked();
}

void WormVaultController::ShowUnlocked() {
  NavigateToEventPtr navigation =
      _navigationSystem != nullptr ? _navigationSystem->NavigateTo(gameObject()) : NavigateToEventPtr();
  if (navigation == nullptr) {
    // Nobody is showing anything: there is no arrival to wait for.
    HandleCargo(CurrentCargoSize());
    return;
  }
  // The callback can run after this controller is gone, so it holds a Ref and does nothing when
  // that is empty. The cargo size is read on arrival, not when the camera sets off.
  const Ref<WormVaultController> self(this);
  navigation->AddOnCameraEntry([self] {
    if (WormVaultController* live = self.Get()) live->HandleCargo(live->CurrentCargoSize());
  });
}

}  // namespace burrow
