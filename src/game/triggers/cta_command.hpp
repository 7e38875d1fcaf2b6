#pragma once
// The call-to-action button's command: runs the zone's action (use the place, take the button away).

#include <functional>
#include <utility>

#include "game/entities/i_command.hpp"

namespace burrow {

class CtaCommand final : public ICommand {
 public:
  explicit CtaCommand(std::function<void()> action) : _action(std::move(action)) {}

  void Execute() override {
    if (_action) _action();
  }

 private:
  std::function<void()> _action;
};

}  // namespace burrow
