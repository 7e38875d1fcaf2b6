/*
 * Shows a level badge that removes itself when its animation is over. Setup attaches the widgets,
 * validates them together with the tunable timings and distances, resets the wrapper and group,
 * and then runs rise, pop and fade in one sequence. The object is destroyed on completion, and
 * OnDestroy kills a sequence that is still running.
 */
#include "game/effects/level_up_controller.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/effects/effect_ui_root.hpp"
#include "game/effects/effect_values.hpp"

namespace burrow {

void LevelUpController::Setup(UiNode& parent, glm::vec2 anchoredPosition, int32_t level) {
  GameObject& object = gameObject();
  auto* root = object.GetComponent<EffectUiRoot>();
  UiNode* rootNode = root != nullptr ? &root->AttachTo(parent) : nullptr;
  Tweens* tweens = Tweens::Current();
  // Offsets need only be finite, so negative ones are accepted and move the badge down; the three
  // times must be zero or more.
  const bool valid = EffectValues(*this, "LevelUpController", "level badge")
                         .Widget<CanvasGroup>("_fadingGroup", _fadingGroup)
                         .Node("_wrapper", _wrapper)
                         .Widget<TextLabel>("_label", _label)
                         .Duration("fadeOutDelay", fadeOutDelay)
                         .Duration("fadeOutDuration", fadeOutDuration)
                         .Duration("tweenDuration", tweenDuration)
                         .Finite("yOffset", yOffset)
                         .Finite("tweenYMovement", tweenYMovement)
                         .Ok();
  if (!valid || rootNode == nullptr || tweens == nullptr) {
    object.scene().Destroy(object);
    return;
  }
  UiNode& wrapper = *_wrapper.Get();
  CanvasGroup& group = *_fadingGroup.Get()->GetComponent<CanvasGroup>();
  // The offset goes on the wrapper, while the requested position goes on the root, so the badge
  // starts `yOffset` above that position.
  wrapper.Transform().anchoredPosition = glm::vec2(0.0f, yOffset);
  wrapper.Transform().localScale = glm::vec3(0.0f);
  group.SetAlpha(1.0f);
  _label.Get()->GetComponent<TextLabel>()->SetText("Lv." + std::to_string(level));
  rootNode->Transform().anchoredPosition = anchoredPosition;
  // The rise ends as far above the starting point as a badge without the offset would.
  tweenYMovement += yOffset;

  _sequence.Kill();
  // The callback holds a handle rather than a raw pointer, so it does nothing if the object has
  // already gone.
  const Ref<GameObject> self(&object);
  _sequence = tweens->CreateSequence().SetTarget(object);
  // With the default times the pop takes 0.1 s and the fade runs from 0.6 to 0.8 s. The rise lasts
  // until 1.0 s, so the object outlives its visible part by 0.2 s.
  _sequence.Append(DOAnchorPosY(wrapper, tweenYMovement, tweenDuration))
      .Insert(0.0f, DOScale(wrapper, 1.0f, tweenDuration * POP_SHARE))
      .Insert(fadeOutDelay, DOFade(group, 0.0f, fadeOutDuration))
      .OnComplete([self] {
        if (GameObject* done = self.Get()) done->scene().Destroy(*done);
      });
}

void LevelUpController::OnDestroy() {
  _sequence.Kill();
}

}  // namespace burrow
