#pragma once
// The tactile press of a HUD or window button: EXPAND_SCALE punches the button's scale when the finger
// goes down, MOVE_UP hops it in place when it is clicked. Both play on unscaled time, so buttons still
// answer while the game is paused. A new press snaps a running animation to its end first, so quick
// presses always start from the button's resting scale and place.
//
// The component sits on a scene object and listens to the Button on one UI node, given when it is
// made; it animates `animatedTransform` when set (an icon inside the button, say), else that node.
// Nothing plays while the component is disabled, and disabling it finishes a running animation.

#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/ui/ui_animation_type.hpp"

namespace burrow {

class UiNode;

class ButtonAnimationBehaviour final : public Behaviour {
 public:
  // `buttonNode`: the UI node with the Button to listen to.
  explicit ButtonAnimationBehaviour(UiRef buttonNode) : _buttonNode(buttonNode) {}

  // Scene values.
  bool isAnimated = true;
  UIAnimationType animationType = UIAnimationType::EXPAND_SCALE;
  UiRef animatedTransform;     // unset: the button's own node
  float scaleDuration = 0.3f;  // seconds
  int vibrato = 1;
  float elasticity = 1.0f;    // 0..1
  float scaleFactor = 0.1f;   // added to the scale at the punch's peak, on every axis
  float jumpDuration = 0.3f;  // seconds
  float jumpPower = 15.0f;    // canvas units up
  int numJumps = 1;

  // The node that moves (null before Awake, or once it is gone).
  UiNode* AnimatedNode() const { return _animated.Get(); }
  // The running animation (inactive when none).
  Tween RunningTween() const { return _tween; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnPointerDown();
  void OnClick();
  void Play();
  Tween PunchScale(UiNode& node);
  Tween JumpInPlace(UiNode& node);

  UiRef _buttonNode;
  UiRef _animated;
  Tween _tween;
  UiSubscription _pointerDown;
  UiSubscription _click;
};

}  // namespace burrow
