/*
 * Keeps a record of each open window by name and drives the controller that makes them.
 * PrepareAndOpen refuses duplicates, has the window made, records it and only then starts its
 * opening animation; OnDismiss takes the record out again. Each record pairs the view with a
 * reference to its object, and that reference is checked before the view is used.
 */
#include "game/ui/windows_system.hpp"

#include <vector>

#include "engine/log/debug.hpp"

namespace burrow {

IWindowView* WindowsSystem::PrepareAndOpen(std::string_view windowName,
                                           const IWindowsController::SetupView& setup,
                                           WindowCallbacks::Handler onOpen) {
  // A record whose object is gone does not count as open, and the insertion below overwrites it.
  if (IsOpen(windowName)) {
    Debug::LogErrorF("WindowsSystem: window \"{0}\" is open already; not opened again", windowName);
    return nullptr;
  }
  if (_controller == nullptr) {
    Debug::LogErrorF("WindowsSystem: no windows controller in this level; window \"{0}\" not opened",
                     windowName);
    return nullptr;
  }
  IWindowView* view = _controller->PrepareWindow(windowName, setup, std::move(onOpen));
  if (view == nullptr) return nullptr;
  view->OnDismiss().Add([this](IWindowView& dismissed) { OnDismiss(dismissed); });
  _windows.insert_or_assign(std::string(windowName),
                            OpenWindow{view, Ref<GameObject>(&view->WindowObject())});
  _anyWindow.Setup(true);
  // Comes last, because the animation may finish at once and run callbacks that expect the window
  // to be recorded.
  view->PlayOnOpen();
  return view;
}

void WindowsSystem::OnDismiss(IWindowView& view) {
  for (auto it = _windows.begin(); it != _windows.end(); ++it) {
    // Matched by address, so a late dismissal of an old view cannot remove a newer window of the
    // same name.
    if (it->second.view == &view) {
      _windows.erase(it);
      break;
    }
  }
  _anyWindow.Setup(!_windows.empty());
}

void WindowsSystem::HideAllWindows() {
  // Hidden windows stay recorded, so their names still count as open.
  PlayOnOpenWindows(&IWindowView::PlayOnHide);
}

void WindowsSystem::RevealAllWindows() {
  PlayOnOpenWindows(&IWindowView::PlayOnReveal);
}

void WindowsSystem::PlayOnOpenWindows(void (IWindowView::*play)()) {
  // Gathered first: a window's animation may change the books.
  std::vector<IWindowView*> open;
  for (const auto& [name, window] : _windows) {
    if (window.object) open.push_back(window.view);
  }
  for (IWindowView* view : open) (view->*play)();
}

IWindowView* WindowsSystem::Find(std::string_view windowName) const {
  auto it = _windows.find(windowName);
  return it != _windows.end() && it->second.object ? it->second.view : nullptr;
}

void WindowsSystem::OnClean() {
  // Only drops the records; no window is dismissed or destroyed here.
  _windows.clear();
}

}  // namespace burrow
