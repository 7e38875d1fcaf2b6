#pragma once
// The player's level, following the total experience through the progress table: each gain of
// experience raises the level one step at a time while the total reaches the next level's
// requirement, up to the highest level; experience keeps adding up beyond it.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/economy/i_progress_model.hpp"
#include "game/economy/progress_config.hpp"
#include "game/economy/progress_save_data.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class ProgressModel final : public ObservableModel<IProgressModel>, public IProgressModel {
 public:
  // Without a record: level 1, no experience. With one: its experience, and the level it reaches
  // (the saved level itself is not trusted). Notifies nobody. `config` must outlive the model.
  ProgressModel(const ProgressConfig& config, const std::optional<ProgressSaveData>& saveData);

  IObservableValue<int32_t>& CurrentLevel() override { return _currentLevel; }
  IObservable<int32_t>& XpGainedSignal() override { return _xpGainedSignal; }
  int32_t XpAmount() const override { return _xpAmount; }
  int32_t CurrentLevelXp() const override;
  int32_t NextLevelXp() const override;
  std::vector<InventoryEntry> CurrentLevelRewards() const override;
  std::vector<InventoryEntry> DoubleRewardsCosts() const override;

  // Adds experience: the levels it reaches (each notifying CurrentLevel), then the gain signal,
  // then the model's observers.
  void Receive(int32_t xpAmount);
  // Raises the level while `total` reaches the next level's requirement.
  void AdjustLevel(int32_t total);
  ProgressSaveData GetSaveData() const { return ProgressSaveData{_currentLevel.Value(), _xpAmount}; }
  // Back to level 1 without experience (debug); notifies the model's observers.
  void Reset();

 private:
  ObservableValue<int32_t> _currentLevel{0};
  Signal<int32_t> _xpGainedSignal;
  int32_t _xpAmount = 0;
  const ProgressConfig& _config;
};

}  // namespace burrow
