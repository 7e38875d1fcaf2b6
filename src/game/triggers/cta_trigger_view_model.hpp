#pragma once
// What a call-to-action button shows: whether it wears its badge (the place's own ShowBadge, which
// must outlive the view model) and the command a tap runs.

#include <functional>
#include <utility>

#include "game/entities/base_view_model.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/triggers/cta_command.hpp"

namespace burrow {

class CtaTriggerViewModel final : public BaseViewModel<CtaTriggerViewModel> {
 public:
  CtaTriggerViewModel(std::function<void()> action, IObservableValue<bool>& showBadge)
      : _showBadge(showBadge), _ctaCommand(std::move(action)) {}

  IObservableValue<bool>& ShowBadge() { return _showBadge; }
  ICommand& GetCtaCommand() { return _ctaCommand; }

 private:
  IObservableValue<bool>& _showBadge;
  CtaCommand _ctaCommand;
};

}  // namespace burrow
