#pragma once
// One choice of an options list: its text and what choosing it does.

#include <functional>
#include <string>
#include <utility>

#include "game/entities/i_command.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class OptionsListCellViewModel final : public BaseViewModel<OptionsListCellViewModel> {
 public:
  OptionsListCellViewModel(std::string option, std::function<void(const std::string&)> action)
      : _title(std::move(option)), _clickCommand([this, action = std::move(action)] {
          if (action) action(_title);
        }) {}

  const std::string& Title() const { return _title; }
  ICommand& ClickCommand() { return _clickCommand; }

 private:
  std::string _title;
  ActionCommand _clickCommand;
};

}  // namespace burrow
