#pragma once
// What the windows system needs of the scene's windows controller: a window made, named and set up,
// and the news of windows opening and of the last one going.

#include <functional>
#include <string_view>

#include "game/mvvm/i_observable.hpp"
#include "game/ui/window_callbacks.hpp"

namespace burrow {

class IWindowView;

class IWindowsController {
 public:
  // Shows a freshly made view its view model; false when the view is not of the kind asked for.
  using SetupView = std::function<bool(IWindowView& view)>;

  virtual ~IWindowsController() = default;

  // true when a window is prepared; false at the end of the frame in which the last one closed.
  virtual IObservable<bool>& WindowOpened() = 0;

  // Makes the window listed under `windowName`, names it, hooks the controller's open and dismiss
  // handlers (then `onOpen`, if any) and sets it up. Null, with an error naming the window, when
  // it cannot be made.
  virtual IWindowView* PrepareWindow(std::string_view windowName, const SetupView& setup,
                                     WindowCallbacks::Handler onOpen) = 0;
};

}  // namespace burrow
