/*
 * Scales a viewport point by the canvas or layer size, then for a layer subtracts half the size to
 * measure from its centre.
 */
#include "engine/ui/billboard_anchor.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {

glm::vec2 ViewportToCanvasPoint(glm::vec3 viewportPoint, const Canvas& canvas) {
  return glm::vec2(viewportPoint) * canvas.Size();
}

glm::vec2 ViewportToLayerPosition(glm::vec3 viewportPoint, const UiNode& layer) {
  const glm::vec2 size = layer.Size();
  return glm::vec2(viewportPoint) * size - size * 0.5f;
}

}  // namespace burrow
