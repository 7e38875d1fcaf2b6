#pragma once
// A question with two answers: title, description, the two button texts and what each answer does
// (a missing action does nothing; the window closes either way).

#include <functional>
#include <string>
#include <utility>

#include "game/entities/i_command.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class ConfirmationWindowViewModel final : public BaseWindowViewModel<ConfirmationWindowViewModel> {
 public:
  ConfirmationWindowViewModel(std::string popupTitle, std::string description, std::string confirmText,
                              std::string cancelText, std::function<void()> onConfirm,
                              std::function<void()> onCancel = nullptr)
      : _title(std::move(popupTitle)),
        _description(std::move(description)),
        _confirmText(std::move(confirmText)),
        _cancelText(std::move(cancelText)),
        _confirmCommand(std::move(onConfirm)),
        _cancelCommand(std::move(onCancel)) {}

  const std::string& Title() const { return _title; }
  const std::string& Description() const { return _description; }
  const std::string& ConfirmText() const { return _confirmText; }
  const std::string& CancelText() const { return _cancelText; }
  ICommand& ConfirmCommand() { return _confirmCommand; }
  ICommand& CancelCommand() { return _cancelCommand; }

 private:
  std::string _title;
  std::string _description;
  std::string _confirmText;
  std::string _cancelText;
  ActionCommand _confirmCommand;
  ActionCommand _cancelCommand;
};

}  // namespace burrow
