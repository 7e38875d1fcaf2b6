/*
 * Plays a one-shot text bubble whose tween sequence decides how long its object lives. Setup has
 * EffectUiRoot put the widgets under the given node, checks them, resets their look and starts one
 * sequence that moves, scales and fades them. Completion destroys the object, and OnDestroy kills
 * the sequence in case the object goes earlier.
 */
#include "game/effects/bubble_controller.hpp"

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

void BubbleController::Setup(UiNode& parent, glm::vec2 anchoredPosition, std::string_view text) {
  GameObject& object = gameObject();
  auto* root = object.GetComponent<EffectUiRoot>();
  // Attached before the checks, because the first AttachTo runs the builder that makes the
  // widgets.
  UiNode* rootNode = root != nullptr ? &root->AttachTo(parent) : nullptr;
  Tweens* tweens = Tweens::Current();
  const bool valid = EffectValues(*this, "BubbleController", "floating text")
                         .Widget<CanvasGroup>("_fadingGroup", _fadingGroup)
                         .Node("_wrapper", _wrapper)
                         .Widget<TextLabel>("_label", _label)
                         .Ok();
  if (!valid || rootNode == nullptr || tweens == nullptr) {
    object.scene().Destroy(object);
    return;
  }
  UiNode& wrapper = *_wrapper.Get();
  CanvasGroup& group = *_fadingGroup.Get()->GetComponent<CanvasGroup>();
  // Starting the wrapper at zero makes the Y target of 100 equal to the distance risen. The place
  // in the layer is set on the root node instead, so the tween doesn't disturb it.
  wrapper.Transform().anchoredPosition = glm::vec2(0.0f);
  wrapper.Transform().localScale = glm::vec3(0.0f);
  group.SetAlpha(1.0f);
  _label.Get()->GetComponent<TextLabel>()->SetText(text);
  rootNode->Transform().anchoredPosition = anchoredPosition;

  _sequence.Kill();
  const Ref<GameObject> self(&object);
  _sequence = tweens->CreateSequence().SetTarget(object);
  // Rise and fade end together, at 0.6 + 0.4 = 1.0 s; the pop is over by 0.2 s.
  _sequence.Append(DOAnchorPosY(wrapper, TWEEN_Y_MOVEMENT, TWEEN_DURATION))
      .Insert(0.0f, DOScale(wrapper, 1.0f, POP_DURATION).SetEase(Ease::OutBounce))
      .Insert(FADE_DELAY, DOFade(group, 0.0f, FADE_DURATION))
      .OnComplete([self] {
        if (GameObject* done = self.Get()) done->scene().Destroy(*done);
      });
}

void BubbleController::OnDestroy() {
  _sequence.Kill();
}

}  // namespace burrow
