/*
 * Answers two named animation events with rotation tweens on one arm: the wind-up pitches it back,
 * and the blow swings it through and then eases it to the identity rotation, with one shared
 * sequence so that a new event replaces the motion still running.
 */
#include "game/hero_attack/hero_weapon_swing.hpp"

#include <string_view>

#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow {

bool HeroWeaponSwing::OnAnimationEvent(const AnimationEvent& event) {
  const bool windUp = event.functionName == WIND_UP_EVENT;
  if (!windUp && event.functionName != BLOW_EVENT) return false;
  Transform* arm = _arm.Get();
  Tweens* tweens = Tweens::Current();
  // The event is ours even when there is nothing to move, so it still counts as handled.
  if (arm == nullptr || tweens == nullptr) return true;
  _swing.Kill();
  Sequence swing = tweens->CreateSequence().SetTarget(gameObject());
  if (windUp) {
    swing.Append(DOLocalRotateQuaternion(*arm, Quaternion::Euler(_windUpAngle, 0.0f, 0.0f), _windUpDuration)
                     .SetEase(Ease::OutQuad));
  } else {
    swing
        .Append(
            DOLocalRotateQuaternion(*arm, Quaternion::Euler(_followThroughAngle, 0.0f, 0.0f), _blowDuration)
                .SetEase(Ease::InQuad))
        .Append(
            DOLocalRotateQuaternion(*arm, Quaternion::Identity, _recoverDuration).SetEase(Ease::InOutSine));
  }
  _swing = swing;
  return true;
}

}  // namespace burrow
