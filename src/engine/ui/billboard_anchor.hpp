#pragma once
// Anchoring HUD views to world objects: the camera projects the object to a viewport point
// (x and y in 0..1 from the lower-left corner of the view, z the distance in front of the camera)
// and these turn it into canvas coordinates. The depth is not used: callers that care about
// objects behind the camera check z themselves.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace burrow {

class Canvas;
class UiNode;

// The canvas point (canvas units, lower-left origin) under the viewport point.
glm::vec2 ViewportToCanvasPoint(glm::vec3 viewportPoint, const Canvas& canvas);

// The anchored position, inside `layer`, of a child anchored at the layer's centre that should
// sit over the viewport point: with the layer's size (w, h), (vx·w − w/2, vy·h − h/2).
glm::vec2 ViewportToLayerPosition(glm::vec3 viewportPoint, const UiNode& layer);

}  // namespace burrow
