#pragma once
// The scene object under which windows are made. It makes a window from the prefab its settings
// list under the window's name, pauses the game while a window that asks for it is open (when the
// level has a PauseSystem), destroys a window once it is dismissed and, at the end of the frame in
// which the last window went, says that no window is open any more.
//
// Windows build their widgets under the UiContainer of this object (see WindowUiRoot).

#include <string>
#include <string_view>

#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/mvvm/signal.hpp"
#include "game/ui/i_windows_controller.hpp"
#include "game/ui/windows_settings.hpp"

namespace burrow {

class PauseSystem;

class WindowsController final : public BaseGameEntityController, public IWindowsController {
 public:
  // Scene values.
  WindowsSettings settings;

  IObservable<bool>& WindowOpened() override { return _windowOpened; }
  IWindowView* PrepareWindow(std::string_view windowName, const SetupView& setup,
                             WindowCallbacks::Handler onOpen) override;

  // Windows made here and not yet destroyed.
  int OpenWindowCount() const;

 protected:
  void OnStart() override;
  void OnDestroyImplementation() override;

 private:
  void OnWindowOpen(IWindowView& view, WindowCallbacks::Id handler);
  void OnWindowDismiss(IWindowView& view, WindowCallbacks::Id handler);
  void CheckLastWindowAtEndOfFrame();

  Signal<bool> _windowOpened;
  // Not registered in every level: without one, windows never pause the game.
  PauseSystem* _pauseSystem = nullptr;
  ScheduleHandle _dismissCheck;
  // Only ever stopped: the blur behind windows is drawn by the app, not tweened here.
  Tween _blurSequence;
};

}  // namespace burrow
