#pragma once
// What a gate's door and its lock markers read: whether the gate may open now and whether it opened
// for good.

#include <string>

#include "game/economy/i_player_level_lock_model.hpp"
#include "game/gates/gate_config_entry.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IGateModel : public virtual IObservable<IGateModel> {
 public:
  virtual const std::string& Id() const = 0;
  virtual const GateConfigEntry& Config() const = 0;
  // Opened for good (remain-open gates only; ordinary gates never are).
  virtual IObservableValue<bool>& IsOpen() = 0;
  // The player holds the required item and has the required level.
  virtual bool IsActive() const = 0;
  virtual IPlayerLevelLockModel& LevelLockModel() = 0;
};

}  // namespace burrow
