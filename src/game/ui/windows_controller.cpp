/*
 * Makes windows as children of its own object and follows them through two callbacks it adds to
 * each view. PrepareWindow finds the entry, instantiates the prefab, lets the caller's setup
 * accept the view and hooks open and dismiss. The open callback pauses the game; the dismiss
 * callback destroys the window, resumes the game and schedules one check at the end of the frame.
 * It does not start the opening animation, which is left to the caller.
 */
#include "game/ui/windows_controller.hpp"

#include <memory>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/time/pause_system.hpp"
#include "game/ui/i_window_view.hpp"
#include "game/ui/window_ui_root.hpp"

namespace burrow {
namespace {

// The widgets live on a canvas, outside the window's object, so they are marked separately and
// first.
void DestroyWindow(Engine& engine, GameObject& window) {
  if (auto* widgets = window.GetComponent<WindowUiRoot>()) widgets->DestroyWidgets();
  engine.scene().Destroy(window);
}

}  // namespace

void WindowsController::OnStart() {
  if (Context* context = GetContext()) {
    // Asked without the injector: a level without a PauseSystem is normal and worth no error.
    auto pauses = context->GetSystems<PauseSystem>();
    _pauseSystem = pauses.empty() ? nullptr : pauses.front();
  }
}

void WindowsController::OnDestroyImplementation() {
  _blurSequence.Kill();
  if (Engine* engine = Engine::Current()) {
    // The pending check captures this controller, so it must not outlive it.
    if (auto* scheduler = engine->GetService<Scheduler>()) scheduler->Cancel(_dismissCheck);
  }
  _dismissCheck = {};
}

// Returns null on any refusal, with an error logged. On success the view is set up, named and
// hooked, but not yet opening.
IWindowView* WindowsController::PrepareWindow(std::string_view windowName, const SetupView& setup,
                                              WindowCallbacks::Handler onOpen) {
  const WindowEntry* entry = settings.Find(windowName);
  if (entry == nullptr) {
    Debug::LogErrorF("WindowsController: no window named \"{0}\" is listed; not opened", windowName);
    return nullptr;
  }
  Engine* engine = Engine::Current();
  Assets* assets = engine != nullptr ? engine->GetService<Assets>() : nullptr;
  if (assets == nullptr || !assets->HasPrefab(entry->PrefabAddress())) {
    Debug::LogErrorF("WindowsController: window \"{0}\" has no prefab at \"{1}\"; not opened", windowName,
                     entry->PrefabAddress());
    return nullptr;
  }
  GameObject* made = assets->Instantiate(entry->PrefabAddress(), &gameObject().transform());
  IWindowView* view = made != nullptr ? made->GetComponent<IWindowView>() : nullptr;
  // Setup runs before any callback is added, so a rejected window is destroyed without notifying
  // anyone or touching the pause.
  if (view == nullptr || !setup(*view)) {
    Debug::LogErrorF("WindowsController: the prefab \"{1}\" of window \"{0}\" is not that window; not opened",
                     windowName, entry->PrefabAddress());
    if (made != nullptr) DestroyWindow(*engine, *made);
    return nullptr;
  }
  view->SetWindowName(std::string(windowName));
  // Each handler needs its own id to remove itself; the ids are only known once added.
  auto dismissId = std::make_shared<WindowCallbacks::Id>(0);
  *dismissId = view->OnDismiss().Add([this, dismissId](IWindowView& v) { OnWindowDismiss(v, *dismissId); });
  auto openId = std::make_shared<WindowCallbacks::Id>(0);
  *openId = view->OnOpen().Add([this, openId](IWindowView& v) { OnWindowOpen(v, *openId); });
  // Added after the controller's own open handler, so a window that pauses has already done so
  // when the caller's handler runs.
  if (onOpen) view->OnOpen().Add(std::move(onOpen));
  _windowOpened.Notify(true);
  return view;
}

void WindowsController::OnWindowOpen(IWindowView& view, WindowCallbacks::Id handler) {
  // Removing the running handler is fine: Invoke walks a copy of the list, and the id was passed
  // by value. Each window therefore pauses at most once.
  view.OnOpen().Remove(handler);
  if (view.PauseOnOpen() && _pauseSystem != nullptr) _pauseSystem->PauseGame(view.WindowName());
}

void WindowsController::OnWindowDismiss(IWindowView& view, WindowCallbacks::Id handler) {
  view.OnDismiss().Remove(handler);
  // The view is still read below. Destroying only marks the object, which stays in place until the
  // end of the frame.
  if (Engine* engine = Engine::Current()) DestroyWindow(*engine, view.WindowObject());
  // Resumes under the same window name that was used to pause.
  if (view.PauseOnOpen() && _pauseSystem != nullptr) _pauseSystem->ResumeGame(view.WindowName());
  CheckLastWindowAtEndOfFrame();
}

void WindowsController::CheckLastWindowAtEndOfFrame() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  Scheduler& scheduler = Scheduler::Get(*engine);
  // Several dismissals in one frame replace each other's check, so a single one runs.
  scheduler.Cancel(_dismissCheck);
  _dismissCheck = scheduler.EndOfFrame([this] {
    _dismissCheck = {};
    // Counting this late means that closing one window and opening another in the same frame
    // leaves a count of 1, and no false is sent in between.
    if (OpenWindowCount() == 0) _windowOpened.Notify(false);
  });
}

int WindowsController::OpenWindowCount() const {
  int count = 0;
  // At the end of the frame the dismissed windows are still children, marked for destruction.
  for (const Transform* child : gameObject().transform().children()) {
    if (!child->gameObject().IsDestroying()) ++count;
  }
  return count;
}

}  // namespace burrow
