/*
 * Chooses the widgets' host node on waking; one set beforehand wins, and without a SceneCanvas it
 * stays null.
 */
#include "game/ui/ui_container.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {

void UiContainer::Awake() {
  if (_node) return;
  if (auto* host = GetComponent<SceneCanvas>()) {
    if (UiNode* layer = host->canvas().Layer(Canvas::kWindowsLayer)) _node = layer->Ref();
  }
}

}  // namespace burrow
