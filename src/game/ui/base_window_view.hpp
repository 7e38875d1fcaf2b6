#pragma once
// The view of a window: a BaseView that the windows controller names and sets up, and that plays
// its animation moments through hooks (DefaultWindowAnimation, or none: then each moment ends at
// once). Every way of closing goes through PlayOnClose, so the close animation always plays before
// the window is dismissed and destroyed.
//
// Concrete windows override OnSetup, call BaseWindowView::OnSetup first (it makes the background
// tap close the window) and then make their own bindings.

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/ui/i_window_view.hpp"
#include "game/ui/window_button_binding.hpp"

namespace burrow {

template <typename TViewModel>
class BaseWindowView : public BaseView<TViewModel>, public IWindowView {
 public:
  // Scene values.
  WindowAnimationHook onOpenAction;
  WindowAnimationHook onCloseAction;
  WindowAnimationHook onHideAction;
  WindowAnimationHook onRevealAction;
  bool backgroundBlurOnOpen = true;
  bool pauseOnOpen = false;
  UiRef blockerButton;  // optional: a tap on it closes the window

  const std::string& WindowName() const override { return _windowName; }
  void SetWindowName(std::string name) override { _windowName = std::move(name); }
  GameObject& WindowObject() const override { return this->gameObject(); }
  WindowCallbacks& OnOpen() override { return _onOpen; }
  WindowCallbacks& OnDismiss() override { return _onDismiss; }
  WindowAnimationHook& OpenHook() override { return onOpenAction; }
  WindowAnimationHook& CloseHook() override { return onCloseAction; }
  WindowAnimationHook& HideHook() override { return onHideAction; }
  WindowAnimationHook& RevealHook() override { return onRevealAction; }
  bool PauseOnOpen() const override { return pauseOnOpen; }
  bool BackgroundBlurOnOpen() const override { return backgroundBlurOnOpen; }

  void PlayOnOpen() override {
    onOpenAction.Play([this] { PostOpen(); });
  }
  void PlayOnClose() override {
    onCloseAction.Play([this] { PostClose(); });
  }
  void PlayOnHide() override {
    onHideAction.Play([this] { PostHide(); });
  }
  void PlayOnReveal() override {
    onRevealAction.Play([this] { PostReveal(); });
  }

  void PostOpen() final { _onOpen.Invoke(*this); }
  // Once per window: a second completion (a tap during the close animation) dismisses nothing.
  void PostClose() final {
    if (_dismissed) return;
    _dismissed = true;
    _onDismiss.Invoke(*this);
  }

 protected:
  virtual void PostHide() {}
  virtual void PostReveal() {}

  void OnSetup(TViewModel&) override {
    if (blockerButton) {
      this->Bind(std::make_unique<WindowButtonBinding>(blockerButton, [this] { PlayOnClose(); }));
    }
  }

 private:
  std::string _windowName;
  WindowCallbacks _onOpen;
  WindowCallbacks _onDismiss;
  bool _dismissed = false;
};

// A window's view model: a BaseViewModel with nothing added, so window code reads as such.
template <typename T>
class BaseWindowViewModel : public BaseViewModel<T> {};

// A window's view model built from the level's Context (see BaseGameViewModel for injection).
template <typename T>
class BaseGameWindowViewModel : public BaseGameViewModel<T> {
 protected:
  explicit BaseGameWindowViewModel(Context& context) : BaseGameViewModel<T>(context) {}
};

}  // namespace burrow
