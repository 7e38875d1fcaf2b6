#pragma once
// The UI the player's finger goes to: the scene's main canvas (the first live SceneCanvas), followed
// from frame to frame as HUDs and menus come and go. A press that was on a canvas which went away
// ends without a click; one on a canvas that was only switched off is released off every button.

#include "engine/scene/ref.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {

class Canvas;
class PointerRouter;
class Scene;

class CanvasFocus {
 public:
  // Points the router at the scene's main canvas (or none). Call between frames, before input is
  // handled: by then the canvases destroyed during the frame are gone.
  Canvas* Follow(const Scene& scene, PointerRouter& router);

 private:
  Ref<SceneCanvas> _current;
  bool _hasCanvas = false;
};

}  // namespace burrow
