#pragma once
// The ring on the ground that shows how far the player's weapon in use reaches. It follows one
// transform at a time (the hero on foot, a harpoon while he rides), and opens to its radius or
// closes to nothing over a quarter of a second when shown or hidden.

#include "engine/effects/decal.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class RangeDecal final : public Behaviour {
 public:
  static constexpr float ANIMATION_DURATION = 0.25f;
  // Projection depth of the ring, world units.
  static constexpr float DEPTH = 0.3f;
  // Over the followed point, so the ring is not lost in the ground it lies on.
  static constexpr float GROUND_LIFT = 0.03f;

  // Scene data. Without it set, the decal on this object or below.
  Ref<Decal> _decal;

  // Follows `target` (null: stays where it is) with `radius` in world units; an open ring eases to
  // the new radius.
  void Follow(Transform* target, float radius);
  void Show(bool visible);

  bool IsShown() const { return _shown; }
  // The radius drawn now (0 while closed).
  float CurrentRadius() const { return _currentRadius; }
  float Radius() const { return _radius; }
  Transform* Target() const { return _target.Get(); }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void AnimateTo(float radius);
  void SetCurrentRadius(float radius);

  Ref<Transform> _target;
  float _radius = 0.0f;
  float _currentRadius = 0.0f;
  bool _shown = false;
  Tween _animation;
};

}  // namespace burrow
