#pragma once
// The player's level and experience. Observers of the model hear every gain of experience (once
// per gain, after any levels it brought) and every reset.

#include <cstdint>
#include <vector>

#include "game/economy/inventory_entry.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IProgressModel : public virtual IObservable<IProgressModel> {
 public:
  // Notifies once per level gained, in increasing order.
  virtual IObservableValue<int32_t>& CurrentLevel() = 0;
  // The experience of each gain.
  virtual IObservable<int32_t>& XpGainedSignal() = 0;
  // Total experience ever gained.
  virtual int32_t XpAmount() const = 0;
  // The experience the current level required (0 without its row).
  virtual int32_t CurrentLevelXp() const = 0;
  // The experience the next level requires; at the highest level, that level's own.
  virtual int32_t NextLevelXp() const = 0;
  // The bundle the current level paid.
  virtual std::vector<InventoryEntry> CurrentLevelRewards() const = 0;
  // What doubling the current level's reward would cost.
  virtual std::vector<InventoryEntry> DoubleRewardsCosts() const = 0;
};

}  // namespace burrow
