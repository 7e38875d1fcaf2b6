#pragma once
// What a button runs.

#include <functional>
#include <utility>

#include "game/frame/context.hpp"

namespace burrow {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
};

// Runs the action it was given; without one, does nothing.
class ActionCommand final : public ICommand {
 public:
  explicit ActionCommand(std::function<void()> executeAction = nullptr)
      : _executeAction(std::move(executeAction)) {}
  void Execute() override {
    if (_executeAction) _executeAction();
  }

 private:
  std::function<void()> _executeAction;
};

// A command of the game, with systems injected from a Context. The concrete command calls
// `InjectFields(*this);` first in its constructor and implements Execute (the base has none, so a
// command that forgets it does not compile).
class BaseGameCommand : public ICommand {
 protected:
  explicit BaseGameCommand(Context& context) : _context(&context) {}
  template <typename Self>
  void InjectFields(Self& self) {
    _context->DoInject(self);
  }
  Context& GetContext() const { return *_context; }

 private:
  Context* _context;
};

}  // namespace burrow
