#pragma once
// One publisher mission as the mission tracking reads it: its number, the mini-mission reached and
// whether it is over. Observers hear every change of CurrentMiniMissionId and IsComplete.

#include <cstdint>

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IPomrikMissionModel : public virtual IObservable<IPomrikMissionModel> {
 public:
  virtual int32_t MissionId() const = 0;
  // The first mini-mission not yet done; MaxMiniMissionId + 1 once all are.
  virtual IObservableValue<int32_t>& CurrentMiniMissionId() = 0;
  virtual const IObservableValue<int32_t>& CurrentMiniMissionId() const = 0;
  virtual int32_t MaxMiniMissionId() const = 0;
  virtual IObservableValue<bool>& IsComplete() = 0;
  virtual const IObservableValue<bool>& IsComplete() const = 0;
};

}  // namespace burrow
