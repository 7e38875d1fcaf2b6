#pragma once
// Opens windows by name with a view model and keeps the open ones: at most one window per name,
// several different windows at once, no queue. A window leaves the books when it is dismissed.
// Everything open can be slid out of view and back (while the camera shows something else).
//
// A name that is open already or that the settings do not list is refused with an error naming it
// (Present returns null): a window is opened from a player's tap, and a double tap must not stack
// two copies of it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/frame/base_system.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/ui/i_window_view.hpp"
#include "game/ui/i_windows_controller.hpp"

namespace burrow {

class WindowsSystem final : public BaseSystem {
 public:
  // Without a controller (a level with no windows) every Present is refused.
  explicit WindowsSystem(IWindowsController* controller) : _controller(controller) {}

  // Makes, sets up and starts opening the window; `onOpen` runs once it has opened. Null when
  // refused.
  template <typename TView, typename TViewModel>
  TView* Present(std::string_view windowName, std::unique_ptr<TViewModel> viewModel,
                 std::function<void(TView&)> onOpen = nullptr) {
    static_assert(std::is_base_of_v<IWindowView, TView>, "windows are IWindowViews");
    TView* made = nullptr;
    auto setup = [&made, &viewModel](IWindowView& view) {
      made = dynamic_cast<TView*>(&view);
      if (made == nullptr) return false;
      made->Setup(std::move(viewModel));
      return true;
    };
    WindowCallbacks::Handler opened;
    if (onOpen) {
      opened = [onOpen = std::move(onOpen)](IWindowView& view) {
        if (auto* typed = dynamic_cast<TView*>(&view)) onOpen(*typed);
      };
    }
    if (PrepareAndOpen(windowName, setup, std::move(opened)) == nullptr) return nullptr;
    return made;
  }

  // The open window of that name as a TView; null when none is open or it is of another kind.
  template <typename TView>
  TView* GetWindow(std::string_view windowName) const {
    IWindowView* view = Find(windowName);
    return view != nullptr ? dynamic_cast<TView*>(view) : nullptr;
  }
  bool IsOpen(std::string_view windowName) const { return Find(windowName) != nullptr; }
  size_t OpenCount() const { return _windows.size(); }

  void HideAllWindows();
  void RevealAllWindows();

  // True while any window is open.
  IObservableValue<bool>& AnyWindow() { return _anyWindow; }

 protected:
  void OnClean() override;

 private:
  IWindowView* PrepareAndOpen(std::string_view windowName, const IWindowsController::SetupView& setup,
                              WindowCallbacks::Handler onOpen);
  void OnDismiss(IWindowView& view);
  // Runs `play` on every open window whose object still exists.
  void PlayOnOpenWindows(void (IWindowView::*play)());
  // The open window of that name whose object still exists.
  IWindowView* Find(std::string_view windowName) const;

  struct OpenWindow {
    IWindowView* view;
    // A window destroyed without being dismissed (the level unloading) must not be reached.
    Ref<GameObject> object;
  };

  IWindowsController* _controller;
  std::map<std::string, OpenWindow, std::less<>> _windows;
  ObservableValue<bool> _anyWindow{false};
};

}  // namespace burrow
