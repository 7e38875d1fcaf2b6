#pragma once
// The level's main HUD canvas, on the object that holds its SceneCanvas: its rectangle, its rear
// and front HUD layers, and slots for the widgets other HUD pieces aim at (the header's resource
// counters, which collected icons fly into, and the screen vignette). It also answers where, on a
// layer, a world object appears, which is how HUD pieces float over the world.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/canvas/hud_layer.hpp"

namespace burrow {

class Camera;
class SceneCanvas;
class UiNode;

class MainCanvasController final : public Behaviour {
 public:
  // Set by the HUD views that own these widgets; gone widgets read as null.
  std::vector<UiRef> _headerResourceViews;
  UiRef _screenVignette;

  // The canvas's root rectangle and layers; null without a SceneCanvas on this object.
  UiNode* CanvasRect() const;
  UiNode* HUDRearLayer() const;
  UiNode* HUDFrontLayer() const;
  UiNode* Layer(HudLayer layer) const;

  // The object HUD views of `layer` are made under: its widgets go onto that layer. Made on first
  // use; null without a canvas.
  Transform* LayerContainer(HudLayer layer);

  // The anchored position, inside `canvasLayer`, of a child anchored at the layer's centre that
  // sits over `worldSpaceTarget`: with the viewport point (vx, vy) and the layer's size (w, h),
  // (vx·w − w/2, vy·h − h/2). Meaningless for a target behind the camera (callers check).
  static glm::vec2 GetAnchoredPosition(const Camera& camera, const glm::vec3& worldSpaceTarget,
                                       const UiNode& canvasLayer);
  // The anchored position, for a child of `to` anchored at its centre, that puts the child over
  // the centre of `from` (anywhere on the same canvas).
  static glm::vec2 GetRelativeAnchorPosition(const UiNode& from, const UiNode& to);

 private:
  SceneCanvas* Canvas() const;

  Ref<Transform> _rearContainer;
  Ref<Transform> _frontContainer;
};

}  // namespace burrow
