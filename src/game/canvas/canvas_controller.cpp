/*
 * Picks once, at Start, which screen side scales the canvas.
 */
#include "game/canvas/canvas_controller.hpp"

#include "engine/scene/game_object.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"

namespace burrow {

void CanvasController::Start() {
  SceneCanvas* scaler = _canvasScaler ? _canvasScaler.Get() : GetComponent<SceneCanvas>();
  const CameraAspectRatioController* shape = CameraAspectRatioController::Instance();
  if (scaler == nullptr || shape == nullptr) return;
  // Ratios are height over width, so smaller means wider: 1.333 against 1.777 matches height (1),
  // while an equal ratio matches width (0).
  const bool wider = shape->AspectRatio() < shape->_baseAspectRatio;
  scaler->canvas().SetMatchWidthOrHeight(wider ? 1.0f : 0.0f);
}

}  // namespace burrow
