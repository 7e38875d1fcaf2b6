#pragma once
// Whether the worm's own vault takes cargo yet: an upgrade opens it.

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IWormVaultModel : public virtual IObservable<IWormVaultModel> {
 public:
  virtual IObservableValue<bool>& IsUnlocked() = 0;
};

}  // namespace burrow
