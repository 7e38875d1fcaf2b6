#pragma once
// A condition a world object waits on (a key item owned, a quest done or running). The requirement
// system keeps it up to date; users only watch IsActive.

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IRequirementModel : public virtual IObservable<IRequirementModel> {
 public:
  virtual IObservableValue<bool>& IsActive() = 0;
};

}  // namespace burrow
