#pragma once
// A lock that opens at a player level (gates, attack holes, scene objects waiting for a level).

#include <cstdint>

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IPlayerLevelLockModel : public virtual IObservable<IPlayerLevelLockModel> {
 public:
  virtual IObservableValue<int32_t>& LevelRequired() = 0;
  // Current level >= LevelRequired.
  virtual IObservableValue<bool>& IsUnlocked() = 0;
  // Changes the required level and evaluates again.
  virtual void Setup(int32_t requiredLevel) = 0;
};

}  // namespace burrow
