#pragma once
// A player-level lock, kept up to date from the progress model: evaluated when made, whenever the
// progress model notifies, and when the required level changes. Notifies its own observers when
// either of its values changes. Made and owned by the progress system (GetModel).

#include <cstdint>

#include "game/economy/i_player_level_lock_model.hpp"
#include "game/economy/i_progress_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class PlayerLevelLockModel final : public ObservableModel<IPlayerLevelLockModel>,
                                   public IPlayerLevelLockModel {
 public:
  // `progress` must outlive the model's subscription (until Destroy).
  PlayerLevelLockModel(IProgressModel& progress, int32_t requiredLevel);
  // Listens to its own values, which die before the base's subscription list.
  ~PlayerLevelLockModel() override { Destroy(); }

  IObservableValue<int32_t>& LevelRequired() override { return _levelRequired; }
  IObservableValue<bool>& IsUnlocked() override { return _isUnlocked; }

  void Setup(int32_t requiredLevel) override;

 private:
  void OnProgressChanged(const IProgressModel& progress);
  void Evaluate();

  ObservableValue<int32_t> _levelRequired;
  ObservableValue<bool> _isUnlocked{false};
  IProgressModel& _currentProgress;
};

}  // namespace burrow
