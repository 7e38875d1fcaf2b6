/*
 * Copies a level lock's state into the values the label shows.
 */
#include "game/requirements/level_lock_view_model.hpp"

namespace burrow {

LevelLockViewModel::LevelLockViewModel(IPlayerLevelLockModel* lock) {
  RegisterChildObservable(_isUnlocked);
  RegisterChildObservable(_levelText);
  // Without a lock both values keep their initial state.
  if (lock == nullptr) return;
  Observe(lock->IsUnlocked(), Callback<void(const bool&)>::Bind<&LevelLockViewModel::OnUnlocked>(this), true);
  Observe(lock->LevelRequired(),
          Callback<void(const int32_t&)>::Bind<&LevelLockViewModel::OnLevelRequired>(this), true);
}

}  // namespace burrow
