#pragma once
// A button's command that opens a window. Each run presents the window with a fresh view model from
// `makeViewModel` (a window owns its view model and destroys it when it closes).

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/entities/i_command.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {

template <typename TView, typename TViewModel>
class PresentWindowCommand final : public ICommand {
 public:
  PresentWindowCommand(WindowsSystem& windowsSystem, std::string windowName,
                       std::function<std::unique_ptr<TViewModel>()> makeViewModel)
      : _windowsSystem(&windowsSystem),
        _windowName(std::move(windowName)),
        _makeViewModel(std::move(makeViewModel)) {}

  void Execute() override {
    if (!_makeViewModel) return;
    _windowsSystem->Present<TView, TViewModel>(_windowName, _makeViewModel());
  }

 private:
  WindowsSystem* _windowsSystem;
  std::string _windowName;
  std::function<std::unique_ptr<TViewModel>()> _makeViewModel;
};

}  // namespace burrow
