/*
 * Looks the target up on each call, so a destroyed one is never returned.
 */
#include "game/camera/camera_target_provider.hpp"

#include "engine/scene/game_object.hpp"

namespace burrow {

Transform& CameraTargetProvider::CameraTarget() {
  if (Transform* target = _cameraTarget.Get()) return *target;
  return transform();
}

}  // namespace burrow
