#pragma once
// The goo in a vault's vat: it wobbles when an unload lands in it.

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class VaultEffectController final : public Behaviour {
 public:
  static constexpr float WOBBLE_DURATION = 0.5f;

  // Scene values: the goo's transform and how far (scale factor) it wobbles.
  Ref<Transform> _goo;
  float _wobbleStrength = 0.15f;

  void PlayGooAnimation();
  const Tween& Running() const { return _tween; }

 protected:
  void OnDestroy() override;

 private:
  Tween _tween;
};

}  // namespace burrow
