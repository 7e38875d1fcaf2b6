#include "game/ui/button_animation_behaviour.hpp"

#include <glm/vec3.hpp>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {
void ButtonAnimationBehaviour::Awake() {
  _animated = animatedTransform ? animatedTransform : _buttonNode;
  UiNode* node = _buttonNode.Get();
  Button* button = node != nullptr ? node->GetComponent<Button>() : nullptr;
  if (button == nullptr) {
    Debug::LogWarningF("{0}: ButtonAnimationBehaviour has no button to listen to; its presses stay still",
                       gameObject().name());
    return;
  }
  _pointerDown = button->SubscribePointerDown([this] { OnPointerDown(); });
  _click = button->SubscribeClick([this] { OnClick(); });
}

void ButtonAnimationBehaviour::OnDisable() {
  _tween.Kill(true);
}

void ButtonAnimationBehaviour::OnDestroy() {
  _pointerDown.Reset();
  _click.Reset();
  _tween.Kill(true);
}

void ButtonAnimationBehaviour::OnPointerDown() {
  if (animationType == UIAnimationType::EXPAND_SCALE) Play();
}

void ButtonAnimationBehaviour::OnClick() {
  if (animationType == UIAnimationType::MOVE_UP) Play();
}

void ButtonAnimationBehaviour::Play() {
  if (!isAnimated || !isActiveAndEnabled()) return;
  // Snapped to its end (the resting scale or place) before the next one reads its start.
  _tween.Kill(true);
  UiNode* node = _animated.Get();
  if (node == nullptr) return;
  Tween tween = animationType == UIAnimationType::MOVE_UP ? JumpInPlace(*node) : PunchScale(*node);
  if (!tween) return;
  // Only the stored tween is forgotten: an older one's last callback must not clear a newer one.
  _tween = tween.SetUpdate(true).SetTarget(gameObject()).OnKill([this, id = tween.id()] {
    if (_tween.id() == id) _tween = Tween();
  });
}

// The UI tweens go through the node's guard: a button destroyed in the middle of its animation (a
// window closing on the click) leaves the tween nothing to touch.
Tween ButtonAnimationBehaviour::PunchScale(UiNode& node) {
  return DOPunchScale(node, glm::vec3(scaleFactor), scaleDuration, vibrato, elasticity);
}

Tween ButtonAnimationBehaviour::JumpInPlace(UiNode& node) {
  return DOJumpAnchorPos(node, node.Transform().anchoredPosition, jumpPower, numJumps, jumpDuration);
}

}  // namespace burrow
