/*
 * Fills the question's texts and binds both buttons to one path, Answer, which runs the chosen
 * command and starts the close.
 */
#include "game/ui/confirmation_window_view.hpp"

#include <memory>

#include "game/ui/window_button_binding.hpp"
#include "game/ui/window_texts.hpp"

namespace burrow {

void ConfirmationWindowView::OnSetup(ConfirmationWindowViewModel& viewModel) {
  BaseWindowView::OnSetup(viewModel);
  ShowWindowText(titleLabel, viewModel.Title());
  ShowWindowText(descriptionLabel, viewModel.Description());
  ShowWindowText(confirmLabel, viewModel.ConfirmText());
  ShowWindowText(cancelLabel, viewModel.CancelText());
  Bind(std::make_unique<WindowButtonBinding>(confirmButton,
                                             [this, &viewModel] { Answer(viewModel.ConfirmCommand()); }));
  Bind(std::make_unique<WindowButtonBinding>(cancelButton,
                                             [this, &viewModel] { Answer(viewModel.CancelCommand()); }));
}

void ConfirmationWindowView::Answer(ICommand& command) {
  if (_answered) return;
  // Set before the command runs, so a tap on either button from then on is ignored. The command
  // goes before the close because it belongs to the view model.
  _answered = true;
  command.Execute();
  PlayOnClose();
}

}  // namespace burrow
