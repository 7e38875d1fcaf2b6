#include "content/scene_fields/worm_body_scene_fields.hpp"

#include <string>

#include "engine/level/scene_fields.hpp"
#include "engine/splines/spline_container.hpp"
#include "game/worm/worm_body_controller.hpp"

namespace burrow {
namespace {

// Zero would collapse the segments to nothing and a negative size would turn them inside out.
std::string SetSizeMultiplier(WormBodyController& body, float multiplier) {
  if (!(multiplier > 0.0f)) return "expected a size above 0";
  body._segmentSizeMultiplier = multiplier;
  return {};
}

}  // namespace

void RegisterWormBodySceneFields() {
  SceneFields::Register<WormBodyController>("WormBodyController")
      .Field("_splineContainer", &WormBodyController::_splineContainer)
      .Field("_segmentTemplate", &WormBodyController::_segmentTemplate)
      .Field("_segmentLength", &WormBodyController::_segmentLength)
      .Property<float>("_segmentSizeMultiplier", &SetSizeMultiplier)
      .Field("_yPositionOffset", &WormBodyController::_yPositionOffset);
  // Holds paths; nothing in it is set from a level file, but level files may name it.
  SceneFields::Register<SplineContainer>("SplineContainer");
}

}  // namespace burrow
