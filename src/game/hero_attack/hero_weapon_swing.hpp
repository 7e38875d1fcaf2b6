#pragma once
// The hero's arm in the attack clip: it draws the weapon back as the swing begins and brings it
// down through the blow, so each hit reads on screen.

#include "engine/animation/animation_event.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class HeroWeaponSwing final : public Behaviour, public AnimationEventReceiver {
 public:
  static constexpr const char* WIND_UP_EVENT = "AttackWindUp";
  static constexpr const char* BLOW_EVENT = "AttackClipEvent";

  // Scene data: the arm that swings (the right hand).
  Ref<Transform> _arm;
  // Pitch of the arm drawn back and at the end of the blow, degrees.
  float _windUpAngle = -80.0f;
  float _followThroughAngle = 70.0f;
  float _windUpDuration = 0.2f;
  float _blowDuration = 0.08f;
  float _recoverDuration = 0.25f;

  bool OnAnimationEvent(const AnimationEvent& event) override;

 protected:
  void OnDestroy() override { _swing.Kill(); }

 private:
  Sequence _swing;
};

}  // namespace burrow
