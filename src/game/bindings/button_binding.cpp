/*
 * Ties a button's clicks to a command or an action. Enable stores the listener's id, Disable needs
 * that id to remove it, and _subscribed keeps the two paired.
 */
#include "game/bindings/button_binding.hpp"

#include <utility>

namespace burrow {

ButtonBinding::ButtonBinding(Button& button, ICommand& command) : _button(button), _command(&command) {}

ButtonBinding::ButtonBinding(Button& button, std::function<void()> action)
    : _button(button), _action(std::move(action)) {}

ButtonBinding::~ButtonBinding() {
  Disable();
}

void ButtonBinding::Enable() {
  if (_subscribed) return;
  Button* button = _button.Get();
  // With the button gone the binding stays unsubscribed, so a later Enable tries again.
  if (button == nullptr) return;
  _listener = button->AddClickListener([this] { OnClick(); });
  _subscribed = true;
}

void ButtonBinding::Disable() {
  if (!_subscribed) return;
  if (Button* button = _button.Get()) button->RemoveClickListener(_listener);
  _listener = 0;
  _subscribed = false;
}

void ButtonBinding::OnClick() {
  if (_command != nullptr) {
    _command->Execute();
  } else if (_action) {
    _action();
  }
}

}  // namespace burrow
