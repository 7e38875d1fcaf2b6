#pragma once
// The notification over an upgrade building: lit while something of the building's group can be
// bought. A building whose group has no badge (its filter is no upgrade's filter) never lights up.

#include "game/entities/base_view_model.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class UpgradeBillboardViewModel final : public BaseViewModel<UpgradeBillboardViewModel> {
 public:
  // `badge`: the group's badge from the upgrades system (it lives for the level), or null.
  explicit UpgradeBillboardViewModel(IObservableValue<bool>* badge)
      : _hasNotification(badge != nullptr ? badge : &_noBadge) {}

  IObservableValue<bool>& HasNotification() { return *_hasNotification; }

 private:
  ObservableValue<bool> _noBadge{false};
  IObservableValue<bool>* _hasNotification;
};

}  // namespace burrow
