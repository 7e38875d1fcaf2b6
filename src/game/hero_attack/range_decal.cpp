/*
 * Tweens the size of a ground decal between zero and a stored radius while keeping it over a
 * followed transform. Show and Follow pick the radius to reach, and AnimateTo starts from the
 * radius drawn now, so a reversal halfway does not jump. SetCurrentRadius alone writes the size.
 */
#include "game/hero_attack/range_decal.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow {

void RangeDecal::Awake() {
  if (!_decal) _decal = Ref<Decal>(gameObject().GetComponentInChildren<Decal>(true));
  SetCurrentRadius(0.0f);
}

void RangeDecal::Follow(Transform* target, float radius) {
  _target = Ref<Transform>(target);
  _radius = radius;
  // Moves the ring at once instead of leaving it at the old place until the next late update.
  LateUpdate();
  if (_shown) AnimateTo(_radius);
}

void RangeDecal::Show(bool visible) {
  if (visible == _shown) return;
  _shown = visible;
  AnimateTo(visible ? _radius : 0.0f);
}

void RangeDecal::AnimateTo(float radius) {
  _animation.Kill();
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    SetCurrentRadius(radius);
    return;
  }
  const Ref<RangeDecal> self(this);
  _animation = tweens
                   ->Virtual(_currentRadius, radius, ANIMATION_DURATION,
                             [self](float value) {
                               if (self) self->SetCurrentRadius(value);
                             })
                   .SetEase(radius > _currentRadius ? Ease::OutQuad : Ease::InQuad)
                   .SetTarget(gameObject());
}

void RangeDecal::SetCurrentRadius(float radius) {
  _currentRadius = radius;
  // The decal takes full widths, so a radius of 3 makes it 6 by 6.
  if (Decal* decal = _decal.Get()) decal->setSize(glm::vec3(2.0f * radius, 2.0f * radius, DEPTH));
}

void RangeDecal::LateUpdate() {
  const Transform* target = _target.Get();
  if (target == nullptr) return;
  // Only the place: the ring keeps lying flat on the ground whichever way the target faces.
  transform().setPosition(target->position() + glm::vec3(0.0f, GROUND_LIFT, 0.0f));
}

void RangeDecal::OnDestroy() {
  _animation.Kill();
}

}  // namespace burrow
