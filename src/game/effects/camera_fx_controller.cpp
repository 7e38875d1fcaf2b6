/*
 * Shakes a transform around local zero and makes sure it returns there. ShakeCamera checks the
 * scene values, clears any running shake and starts a new one, while OnDisable ends a shake cut
 * short. Both reach the transform through Rig.
 */
#include "game/effects/camera_fx_controller.hpp"

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/effects/effect_values.hpp"

namespace burrow {
namespace {

constexpr float kShakeRandomness = 90.0f;

}  // namespace

Transform* CameraFxController::Rig() {
  return _cameraRig ? _cameraRig.Get() : &transform();
}

void CameraFxController::OnDisable() {
  // With no shake running the rig's position is left untouched.
  if (!_shake.IsActive()) return;
  _shake.Kill();
  if (Transform* rig = Rig()) rig->setLocalPosition(glm::vec3(0.0f));
}

void CameraFxController::ShakeCamera() {
  EffectValues values(*this, "CameraFxController", "camera shake");
  values.Duration("_shakeDuration", _shakeDuration).Positive("_shakeStrength", _shakeStrength);
  // Tested before Ok() is read, so a bad count and bad durations or strengths are all logged by
  // the same call.
  if (_shakeVibrato < 0) {
    Debug::LogWarningF(
        "{0}: CameraFxController field _shakeVibrato is {1}, not a count of shakes; the camera "
        "shake is skipped",
        gameObject().name(), _shakeVibrato);
    return;
  }
  if (!values.Ok()) return;
  Transform* rig = Rig();
  if (rig == nullptr) return;
  _shake.Kill();
  // Killing a shake can leave the rig off centre, and the next one would then swing around that
  // point.
  rig->setLocalPosition(glm::vec3(0.0f));
  const Ref<Transform> target(rig);
  _shake = DOShakePosition(*rig, _shakeDuration, _shakeStrength, _shakeVibrato, kShakeRandomness, true,
                           ShakeRandomnessMode::Full)
               .OnComplete([target] {
                 if (Transform* done = target.Get()) done->setLocalPosition(glm::vec3(0.0f));
               });
}

}  // namespace burrow
