/*
 * Keeps a list of raw pointers to the registered canvases and walks it twice a frame, once for
 * layout and once to free destroyed nodes. Each canvas stores its own index in the list, so
 * leaving needs no search and only blanks the entry. The blanks are squeezed out after each walk,
 * when no loop depends on the positions.
 */
#include "engine/ui_runtime/ui_runtime.hpp"

#include <algorithm>

#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {

UiRuntime::~UiRuntime() {
  // Clearing the back pointers keeps a canvas that outlives the runtime from calling into it
  // later.
  for (SceneCanvas* canvas : _canvases) {
    if (canvas != nullptr) canvas->_runtime = nullptr;
  }
}

UiRuntime& UiRuntime::Get(Engine& engine) {
  if (auto* existing = engine.GetService<UiRuntime>()) return *existing;
  return engine.AddService<UiRuntime>();
}

void UiRuntime::Register(SceneCanvas& canvas) {
  if (canvas._runtime == this) return;
  canvas._runtime = this;
  canvas._runtimeIndex = _canvases.size();
  _canvases.push_back(&canvas);
  ++_count;
}

void UiRuntime::Unregister(SceneCanvas& canvas) {
  if (canvas._runtime != this) return;
  // Leave a hole: a widget's hook may switch a canvas off while a pass walks the list.
  _canvases[canvas._runtimeIndex] = nullptr;
  canvas._runtime = nullptr;
  --_count;
}

void UiRuntime::Compact() {
  // The count excludes blanks, so equality means there are none. With A, null, C the count is 2
  // against a size of 3, and C's index then drops from 2 to 1.
  if (_count == _canvases.size()) return;
  _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), nullptr), _canvases.end());
  for (size_t i = 0; i < _canvases.size(); ++i) _canvases[i]->_runtimeIndex = i;
}

void UiRuntime::OnAfterLateUpdate(Engine&) {
  const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // Canvases joining during the pass wait for the next frame.
  const size_t count = _canvases.size();
  for (size_t i = 0; i < count; ++i) {
    // Indexed afresh each time, since a canvas registering during layout may reallocate the list.
    SceneCanvas* canvas = _canvases[i];
    if (canvas == nullptr) continue;
    if (canvas->_followsScreen && canvas->_canvas->ScreenSize() != screen) {
      canvas->_canvas->SetScreenSize(screen);
    }
    canvas->_canvas->UpdateLayout();
  }
  Compact();
}

void UiRuntime::OnEndOfFrame(Engine&) {
  const size_t count = _canvases.size();
  for (size_t i = 0; i < count; ++i) {
    if (SceneCanvas* canvas = _canvases[i]) canvas->_canvas->FlushDestroyed();
  }
  Compact();
}

void UiRuntime::OnQuit(Engine&) {
  for (SceneCanvas* canvas : _canvases) {
    if (canvas != nullptr) canvas->_runtime = nullptr;
  }
  _canvases.clear();
  _count = 0;
}

}  // namespace burrow
