#pragma once
// The pad under a vault point or a healing spot: it opens to its full radius when the place has
// something to offer and closes to nothing when not. A new animation stops the one playing, so the
// pad always heads for the latest state from wherever it is.

#include "engine/effects/decal.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class GroundDecalAnimation {
 public:
  static constexpr float OPEN_DURATION = 0.4f;
  static constexpr float CLOSE_DURATION = 0.6f;
  static constexpr float DEPTH = 0.3f;

  // `fullRadius` in world units; a negative or non-finite radius opens to nothing.
  void Setup(Ref<Decal> decal, float fullRadius);

  // Shut at once, without a tween (the pad's state before its first notification).
  void SetClosed();
  void Open();
  void Close();
  void Stop();

  // Half the decal's width; 0 without a decal.
  float CurrentRadius() const;
  const Tween& Running() const { return _tween; }

 private:
  void AnimateTo(float radius, float duration, bool opening);
  void SetRadius(float radius);

  Ref<Decal> _decal;
  float _fullRadius = 0.0f;
  Tween _tween;
};

}  // namespace burrow
