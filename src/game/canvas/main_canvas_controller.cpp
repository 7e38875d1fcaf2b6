/*
 * Reaches the HUD layers of the SceneCanvas on the same object and works out positions on them.
 * Every canvas and layer lookup goes through Canvas(), which asks for the component anew each
 * time, so a missing canvas comes out as null everywhere. LayerContainer builds one scene object
 * per layer on demand and remembers it by reference. The two static position helpers use only
 * their arguments and need no controller.
 */
#include "game/canvas/main_canvas_controller.hpp"

#include "engine/camera/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/billboard_anchor.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/ui/ui_container.hpp"

namespace burrow {

SceneCanvas* MainCanvasController::Canvas() const {
  return GetComponent<SceneCanvas>();
}

UiNode* MainCanvasController::CanvasRect() const {
  SceneCanvas* canvas = Canvas();
  return canvas != nullptr ? &canvas->canvas().Root() : nullptr;
}

UiNode* MainCanvasController::Layer(HudLayer layer) const {
  SceneCanvas* canvas = Canvas();
  if (canvas == nullptr) return nullptr;
  // Qualified with the namespace because the member function Canvas() hides the class of the same
  // name here.
  return canvas->canvas().Layer(layer == HudLayer::Rear ? burrow::Canvas::kRearHudLayer
                                                        : burrow::Canvas::kFrontHudLayer);
}

UiNode* MainCanvasController::HUDRearLayer() const {
  return Layer(HudLayer::Rear);
}

UiNode* MainCanvasController::HUDFrontLayer() const {
  return Layer(HudLayer::Front);
}

// The local reference aliases the member for the chosen layer, so the assignment near the end is
// what makes later calls return the same object. When the remembered reference reads as null, a
// new container is made.
Transform* MainCanvasController::LayerContainer(HudLayer layer) {
  Ref<Transform>& container = layer == HudLayer::Rear ? _rearContainer : _frontContainer;
  if (Transform* made = container.Get()) return made;
  UiNode* node = Layer(layer);
  // Checked before anything is created: without a canvas no empty object is left in the scene, and
  // a later call tries again.
  if (node == nullptr) return nullptr;
  GameObject& made = gameObject().scene().CreateGameObject(layer == HudLayer::Rear ? "HUDRear" : "HUDFront",
                                                           &gameObject().transform());
  made.AddComponent<UiContainer>(node->Ref());
  container = Ref<Transform>(&made.transform());
  return &made.transform();
}

glm::vec2 MainCanvasController::GetAnchoredPosition(const Camera& camera, const glm::vec3& worldSpaceTarget,
                                                    const UiNode& canvasLayer) {
  return ViewportToLayerPosition(camera.WorldToViewportPoint(worldSpaceTarget), canvasLayer);
}

// Takes the centre of `from` in canvas coordinates, converts it to the local space of `to`, and
// measures it from the centre of `to`. If `to` spans (0, 0) to (200, 100) locally and the centre
// of `from` lands at (150, 70), the result is (50, 20).
glm::vec2 MainCanvasController::GetRelativeAnchorPosition(const UiNode& from, const UiNode& to) {
  const glm::vec2 local = to.CanvasToLocal(from.CanvasRect().Center());
  return local - to.LocalRect().Center();
}

}  // namespace burrow
