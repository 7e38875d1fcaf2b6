#pragma once
// A window as the windows controller and system handle it, whatever view model it shows: its name,
// its open and dismiss callbacks, its animation moments and the completions that end them.

#include "engine/ui/ui_ref.hpp"
#include "game/ui/i_window.hpp"
#include "game/ui/window_animation_hook.hpp"
#include "game/ui/window_callbacks.hpp"

namespace burrow {

class GameObject;

class IWindowView : public IWindow {
 public:
  virtual void SetWindowName(std::string name) = 0;
  virtual GameObject& WindowObject() const = 0;

  // Raised once the open animation reports completion (at once without one).
  virtual WindowCallbacks& OnOpen() = 0;
  // Raised once the close animation reports completion (at once without one).
  virtual WindowCallbacks& OnDismiss() = 0;

  virtual WindowAnimationHook& OpenHook() = 0;
  virtual WindowAnimationHook& CloseHook() = 0;
  virtual WindowAnimationHook& HideHook() = 0;
  virtual WindowAnimationHook& RevealHook() = 0;

  virtual bool PauseOnOpen() const = 0;
  virtual bool BackgroundBlurOnOpen() const = 0;

  virtual void PostOpen() = 0;
  virtual void PostClose() = 0;
};

}  // namespace burrow
