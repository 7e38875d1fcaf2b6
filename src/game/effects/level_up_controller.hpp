#pragma once
// The "Lv." badge that floats up over the hero when he reaches a new level: it pops in slightly
// above his head, rises and fades, then destroys its object. Its widgets come from the EffectUiRoot
// on the same object, made under the layer it is set up on.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class UiNode;

class LevelUpController final : public Behaviour {
 public:
  static constexpr float POP_SHARE = 0.1f;  // of tweenDuration

  // Scene values, in declaration order.
  UiRef _fadingGroup;
  UiRef _wrapper;
  UiRef _label;
  float yOffset = 4.0f;
  float fadeOutDelay = 0.6f;
  float fadeOutDuration = 0.2f;
  float tweenDuration = 1.0f;
  float tweenYMovement = 100.0f;

  // Shows "Lv." and the level at `anchoredPosition` in `parent`. Broken scene values log and destroy
  // the badge at once.
  void Setup(UiNode& parent, glm::vec2 anchoredPosition, int32_t level);

  const Sequence& RunningSequence() const { return _sequence; }

 protected:
  void OnDestroy() override;

 private:
  Sequence _sequence;
};

}  // namespace burrow
