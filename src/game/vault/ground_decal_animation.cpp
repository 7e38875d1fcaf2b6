/*
 * Grows and shrinks a decal by tweening its size. Open() and Close() both go through AnimateTo(),
 * which drops the tween in progress and starts from the decal's current radius, so Setup() has to
 * supply the decal before either has an effect.
 */
#include "game/vault/ground_decal_animation.hpp"

#include <cmath>

#include "engine/tween/ease.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow {

void GroundDecalAnimation::Setup(Ref<Decal> decal, float fullRadius) {
  _decal = decal;
  _fullRadius = std::isfinite(fullRadius) && fullRadius > 0.0f ? fullRadius : 0.0f;
}

void GroundDecalAnimation::SetClosed() {
  Stop();
  SetRadius(0.0f);
}

void GroundDecalAnimation::Open() {
  AnimateTo(_fullRadius, OPEN_DURATION, true);
}

void GroundDecalAnimation::Close() {
  AnimateTo(0.0f, CLOSE_DURATION, false);
}

void GroundDecalAnimation::Stop() {
  _tween.Kill();
  _tween = Tween();
}

float GroundDecalAnimation::CurrentRadius() const {
  const Decal* decal = _decal.Get();
  return decal != nullptr ? decal->size().x * 0.5f : 0.0f;
}

void GroundDecalAnimation::AnimateTo(float radius, float duration, bool opening) {
  Stop();
  Decal* decal = _decal.Get();
  if (decal == nullptr) return;
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    SetRadius(radius);
    return;
  }
  Ref<Decal> target = _decal;
  // When closing, InBack swells the pad a little past its starting radius before it shrinks.
  _tween = tweens
               ->Virtual(CurrentRadius(), radius, duration,
                         [target](float value) {
                           // The decal is looked up again on each step because it may be gone
                           // before the tween ends; a radius of 1.2 gives a size of 2.4 by 2.4.
                           if (Decal* live = target.Get()) live->setSize({2.0f * value, 2.0f * value, DEPTH});
                         })
               .SetEase(opening ? Ease::OutQuad : Ease::InBack)
               .SetTarget(*decal);
}

void GroundDecalAnimation::SetRadius(float radius) {
  if (Decal* decal = _decal.Get()) decal->setSize({2.0f * radius, 2.0f * radius, DEPTH});
}

}  // namespace burrow
