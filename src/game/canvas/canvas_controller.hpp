#pragma once
// Keeps the HUD readable on any phone: a screen wider than the level's framing scales the canvas
// by its height, a taller one by its width, so nothing falls off the narrow side.

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {

class CanvasController final : public Behaviour {
 public:
  // Scene value: the canvas to scale; unset, the SceneCanvas on the same object.
  Ref<SceneCanvas> _canvasScaler;

 protected:
  void Start() override;
};

}  // namespace burrow
