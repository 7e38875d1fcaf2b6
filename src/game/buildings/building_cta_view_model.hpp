#pragma once
// The call-to-action button of a building the hero stands at: a tap runs the building's action
// (opening its window), and the badge tells whether something there can be bought now.

#include <functional>
#include <utility>

#include "game/entities/base_view_model.hpp"
#include "game/entities/i_command.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class BuildingCtaViewModel final : public BaseViewModel<BuildingCtaViewModel> {
 public:
  // `badge` (it must outlive the view model) may be null: then the badge never shows.
  BuildingCtaViewModel(std::function<void()> action, IObservableValue<bool>* badge)
      : _command(std::move(action)), _showBadge(badge != nullptr ? badge : &_noBadge) {}

  IObservableValue<bool>& ShowBadge() { return *_showBadge; }
  ICommand& CtaCommand() { return _command; }

 private:
  ActionCommand _command;
  ObservableValue<bool> _noBadge{false};
  IObservableValue<bool>* _showBadge;
};

}  // namespace burrow
