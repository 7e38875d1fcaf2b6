#pragma once
// A floating text over the hero: a damage number or the experience gained. It pops in, rises 100
// units over a second while fading out from 0.6 s, and destroys its object at the end. Its widgets
// come from the EffectUiRoot on the same object, made under the layer it is set up on.

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class UiNode;

class BubbleController final : public Behaviour {
 public:
  static constexpr float TWEEN_DURATION = 1.0f;
  static constexpr float TWEEN_Y_MOVEMENT = 100.0f;
  static constexpr float POP_DURATION = 0.2f;
  static constexpr float FADE_DELAY = 0.6f;
  static constexpr float FADE_DURATION = 0.4f;

  // Scene values: the node whose CanvasGroup fades, the wrapper that moves and scales, the label.
  UiRef _fadingGroup;
  UiRef _wrapper;
  UiRef _label;

  // Shows `text` at `anchoredPosition` in `parent` (a HUD layer). Broken widgets log and destroy the
  // bubble at once.
  void Setup(UiNode& parent, glm::vec2 anchoredPosition, std::string_view text);

  const Sequence& RunningSequence() const { return _sequence; }

 protected:
  void OnDestroy() override;

 private:
  Sequence _sequence;
};

}  // namespace burrow
