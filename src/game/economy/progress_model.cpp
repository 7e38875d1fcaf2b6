/*
 * Derives the level from total experience and the table, for a restored save as well as for new
 * gains. AdjustLevel only climbs; Reset is the one way down.
 */
#include "game/economy/progress_model.hpp"

#include <algorithm>

#include "engine/log/debug.hpp"

namespace burrow {

ProgressModel::ProgressModel(const ProgressConfig& config, const std::optional<ProgressSaveData>& saveData)
    : _config(config) {
  if (saveData) {
    _xpAmount = saveData->xpAmount;
    // The level starts at 0 here, so the climb begins with the row of level 1.
    AdjustLevel(_xpAmount);
    return;
  }
  _currentLevel.Setup(1);
}

int32_t ProgressModel::CurrentLevelXp() const {
  const ProgressLevelEntry* row = _config.GetLevel(_currentLevel.Value());
  return row == nullptr ? 0 : row->RequiredExperience();
}

int32_t ProgressModel::NextLevelXp() const {
  // At the highest level this stays on the current row: with 11 rows, level 10 gives min(11, 10) =
  // 10, and both experience bounds are equal.
  const int32_t next = std::min(_currentLevel.Value() + 1, _config.Amount() - 1);
  const ProgressLevelEntry* row = _config.GetLevel(next);
  return row == nullptr ? 0 : row->RequiredExperience();
}

std::vector<InventoryEntry> ProgressModel::CurrentLevelRewards() const {
  const ProgressLevelEntry* row = _config.GetLevel(_currentLevel.Value());
  return row == nullptr ? std::vector<InventoryEntry>{} : _config.GetRewards(row->RewardsId());
}

std::vector<InventoryEntry> ProgressModel::DoubleRewardsCosts() const {
  const ProgressLevelEntry* row = _config.GetLevel(_currentLevel.Value());
  return row == nullptr ? std::vector<InventoryEntry>{} : _config.GetRewards(row->DoubleRewardCostsId());
}

void ProgressModel::Receive(int32_t xpAmount) {
  // Experience saturates rather than wrapping into a negative total.
  _xpAmount =
      static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(_xpAmount) + xpAmount, 0, INT32_MAX));
  AdjustLevel(_xpAmount);
  // The signal carries the amount passed in, even when the total was clamped.
  _xpGainedSignal.Notify(xpAmount);
  NotifySelf();
}

void ProgressModel::AdjustLevel(int32_t total) {
  while (_currentLevel.Value() < _config.Amount() - 1) {
    const int32_t next = _currentLevel.Value() + 1;
    const ProgressLevelEntry* row = _config.GetLevel(next);
    if (row == nullptr) {
      Debug::LogErrorF("ProgressModel.AdjustLevel: no progress row for level {0}", next);
      return;
    }
    if (total < row->RequiredExperience()) return;
    // Levels are set one by one so that observers see each of them. If levels 2 and 3 need 100 and
    // 250, a total of 300 at level 1 sets 2, then 3.
    _currentLevel.Setup(next);
  }
}

void ProgressModel::Reset() {
  _currentLevel.Setup(1);
  _xpAmount = 0;
  // Sent after both fields are reset, so observers of the model read a consistent state.
  NotifySelf();
}

}  // namespace burrow
