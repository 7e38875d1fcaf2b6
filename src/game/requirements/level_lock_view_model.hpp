#pragma once
// The label of a player-level lock: the required level as text, and whether the lock is open.
// Without a lock it reads locked for good.

#include <cstdint>
#include <string>

#include "game/economy/i_player_level_lock_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class LevelLockViewModel final : public BaseViewModel<LevelLockViewModel> {
 public:
  // `lock` may be null; when set it must outlive the view model's subscriptions (until Destroy).
  explicit LevelLockViewModel(IPlayerLevelLockModel* lock);
  ~LevelLockViewModel() override { Destroy(); }

  IObservableValue<bool>& IsUnlocked() { return _isUnlocked; }
  IObservableValue<std::string>& LevelText() { return _levelText; }

 private:
  void OnUnlocked(const bool& unlocked) { _isUnlocked.Setup(unlocked); }
  void OnLevelRequired(const int32_t& level) { _levelText.Setup(std::to_string(level)); }

  ObservableValue<bool> _isUnlocked{false};
  ObservableValue<std::string> _levelText;
};

}  // namespace burrow
