#include "app/shell/canvas_focus.hpp"

#include "app/shell/pointer_router.hpp"

namespace burrow {

Canvas* CanvasFocus::Follow(const Scene& scene, PointerRouter& router) {
  SceneCanvas* main = SceneCanvas::Main(scene);
  SceneCanvas* current = _current.Get();
  if (_hasCanvas && current == nullptr) {
    // Destroyed with its object: nothing of it may be touched, not even to end the press.
    router.ForgetCanvas();
    _hasCanvas = false;
  }
  Canvas* canvas = main != nullptr ? &main->canvas() : nullptr;
  if (main == current && _hasCanvas == (main != nullptr)) return canvas;
  router.SetCanvas(canvas);
  _current = main;
  _hasCanvas = main != nullptr;
  return canvas;
}

}  // namespace burrow
