/*
 * Keeps an unlocked flag equal to "current level >= required level", recomputed at every trigger.
 * The flag is not latched: a progress reset can lock it again.
 */
#include "game/economy/player_level_lock_model.hpp"

namespace burrow {

PlayerLevelLockModel::PlayerLevelLockModel(IProgressModel& progress, int32_t requiredLevel)
    : _levelRequired(requiredLevel), _currentProgress(progress) {
  RegisterChildObservable(_levelRequired);
  RegisterChildObservable(_isUnlocked);
  Observe(static_cast<IObservable<IProgressModel>&>(progress),
          Callback<void(const IProgressModel&)>::Bind<&PlayerLevelLockModel::OnProgressChanged>(this));
  Evaluate();
}

void PlayerLevelLockModel::Setup(int32_t requiredLevel) {
  // The new requirement is stored first, because Evaluate reads it back from _levelRequired.
  _levelRequired.Setup(requiredLevel);
  Evaluate();
}

void PlayerLevelLockModel::OnProgressChanged(const IProgressModel&) {
  Evaluate();
}

void PlayerLevelLockModel::Evaluate() {
  _isUnlocked.Setup(_currentProgress.CurrentLevel().Value() >= _levelRequired.Value());
}

}  // namespace burrow
