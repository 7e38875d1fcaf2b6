#pragma once
// Runs a command (or an action) when its button is clicked. Enabling adds one click listener and
// disabling or destroying removes it, so a click runs the command exactly once however often the
// view was enabled. The command belongs to the view model and must outlive the binding.

#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/entities/i_command.hpp"
#include "game/entities/i_lifecycle_binding.hpp"

namespace burrow {

class ButtonBinding final : public ILifecycleBinding {
 public:
  ButtonBinding(Button& button, ICommand& command);
  // Without an action a click does nothing.
  ButtonBinding(Button& button, std::function<void()> action);
  ~ButtonBinding() override;
  ButtonBinding(const ButtonBinding&) = delete;
  ButtonBinding& operator=(const ButtonBinding&) = delete;

  void Enable() override;
  void Disable() override;
  void Destroy() override { Disable(); }

  bool Subscribed() const { return _subscribed; }

 private:
  void OnClick();

  UiWidgetRef<Button> _button;
  ICommand* _command = nullptr;
  std::function<void()> _action;
  UiListenerId _listener = 0;
  bool _subscribed = false;
};

}  // namespace burrow
