/*
 * Binds level data keys to the harpoon controller and its hook controller. Ids, references, the
 * hook template and the sample count are plain fields, while times and the range tolerance go
 * through one checked setter. That setter stores the number and returns an empty string, or
 * returns a message and stores nothing.
 */
#include "content/scene_fields/harpoon_scene_fields.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/level/scene_fields.hpp"
#include "game/harpoons/harpoon_controller.hpp"
#include "game/harpoons/harpoon_hook_controller.hpp"

namespace burrow {
namespace {

// Times and distances: a number that is not finite, or negative, is refused.
template <typename T>
auto NonNegative(float T::*member) {
  // T is deduced from the member pointer, so the same helper serves both controllers. The pointer
  // is copied into the lambda, which outlives this call.
  return [member](T& component, float value) -> std::string {
    // NaN < 0 is false, so the finite test has to catch NaN. 0 is accepted, -0.1 is refused.
    if (!std::isfinite(value) || value < 0.0f) return "expected a finite number of 0 or more";
    component.*member = value;
    return {};
  };
}

}  // namespace

void RegisterHarpoonSceneFields() {
  using L = HarpoonController;
  SceneFields::Register<L>("HarpoonController")
      .Field("_modelId", &L::_modelId)
      .Field("_harpoonSource", &L::_harpoonSource)
      .Field("_hookTemplate", &L::_hookTemplate)
      .Field("_rangeDecal", &L::_rangeDecal)
      .Property<float>("_existingTargetOutOfRangeTolerance",
                       NonNegative(&L::_existingTargetOutOfRangeTolerance));
  using H = HarpoonHookController;
  SceneFields::Register<H>("HarpoonHookController")
      .Field("_ropeRenderer", &H::_ropeRenderer)
      .Field("_ropeAttachPoint", &H::_ropeAttachPoint)
      // Fewer than two is taken as two when the hook is made.
      .Field("_numberOfSamples", &H::_numberOfSamples)
      .Property<float>("_timeBeforeLaunch", NonNegative(&H::_timeBeforeLaunch))
      .Property<float>("_timeFromLaunchToImpact", NonNegative(&H::_timeFromLaunchToImpact))
      .Property<float>("_impactCurveLerpStartTime", NonNegative(&H::_impactCurveLerpStartTime))
      .Property<float>("_impactCurveLerpDuration", NonNegative(&H::_impactCurveLerpDuration));
}

}  // namespace burrow
