#pragma once
// "ConfirmWindow": asks a question; each answer runs its command and then closes the window.

#include <string_view>

#include "engine/ui/ui_ref.hpp"
#include "game/ui/base_window_view.hpp"
#include "game/ui/confirmation_window_view_model.hpp"

namespace burrow {

class ConfirmationWindowView final : public BaseWindowView<ConfirmationWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = "ConfirmWindow";

  // Scene values: the widgets (text labels and buttons) the window shows its view model on.
  UiRef titleLabel;
  UiRef descriptionLabel;
  UiRef confirmButton;
  UiRef confirmLabel;
  UiRef cancelButton;
  UiRef cancelLabel;

 protected:
  void OnSetup(ConfirmationWindowViewModel& viewModel) override;

 private:
  // Runs the answer's command once: a second tap while the window shrinks away answers nothing.
  void Answer(ICommand& command);

  bool _answered = false;
};

}  // namespace burrow
