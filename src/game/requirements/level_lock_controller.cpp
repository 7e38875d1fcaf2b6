/*
 * Feeds the base lock from the progress system's flag for one level and builds the label's view
 * model on the same lock model.
 */
#include "game/requirements/level_lock_controller.hpp"

#include <memory>

#include "game/economy/progress_system.hpp"
#include "game/frame/injector.hpp"
#include "game/requirements/level_lock_view.hpp"

namespace burrow {

void LevelLockController::Inject(Injector& in) {
  BaseLockController::Inject(in);
  in(_progressSystem);
}

bool LevelLockController::SubscribeToUnlock() {
  // Returning false makes OnStart stop, leaving the object as the scene has it, without a label.
  if (_progressSystem == nullptr) return false;
  _lockModel = &_progressSystem->GetModel(_levelToUnlock);
  Observe(_lockModel->IsUnlocked(),
          Callback<void(const bool&)>::Bind<&LevelLockController::OnProgressModelUpdated>(this), true);
  return true;
}

void LevelLockController::SetupLabel(GameObject& view) {
  if (auto* lockView = view.GetComponent<LevelLockView>())
    lockView->Setup(std::make_unique<LevelLockViewModel>(_lockModel));
}

void LevelLockController::ReleaseLabel(GameObject& view) {
  if (auto* lockView = view.GetComponent<LevelLockView>()) lockView->DestroyViewModel();
}

}  // namespace burrow
