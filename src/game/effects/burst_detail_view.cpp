/*
 * Turns a resource bubble's view model into bound widgets and a delayed, self-ending animation.
 * Place must come first, since it makes the widgets that OnSetup checks and binds. OnSetup then
 * hides the bubble at scale zero and schedules every tween from the model's delay. When the
 * sequence completes the object is destroyed, and OnDestroyImpl stops the tweens if that happens
 * sooner.
 */
#include "game/effects/burst_detail_view.hpp"

#include <memory>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"
#include "game/effects/effect_ui_root.hpp"
#include "game/effects/effect_values.hpp"

namespace burrow {

// Only the root node is positioned here; OnSetup animates the bubble node inside it, so placement
// and rise stay independent. Without an EffectUiRoot the call does nothing.
void BurstDetailView::Place(UiNode& parent, glm::vec2 anchoredPosition) {
  auto* root = gameObject().GetComponent<EffectUiRoot>();
  if (root == nullptr) return;
  root->AttachTo(parent).Transform().anchoredPosition = anchoredPosition;
}

void BurstDetailView::OnSetup(BurstDetailViewModel& viewModel) {
  GameObject& object = gameObject();
  Engine* engine = Engine::Current();
  Tweens* tweens = Tweens::Current();
  // The delay is checked along with the widgets because it becomes an insertion time below; a NaN,
  // infinite or negative one destroys the object before anything is bound.
  const bool valid = EffectValues(*this, "BurstDetailView", "resource bubble")
                         .Widget<CanvasGroup>("_fadingGroup", _fadingGroup)
                         .Widget<TextLabel>("_quantityLabel", _quantityLabel)
                         .Node("_iconWrapper", _iconWrapper)
                         .Widget<Image>("_icon", _icon)
                         .Duration("Delay", viewModel.Delay())
                         .Ok();
  if (!valid || engine == nullptr || tweens == nullptr) {
    object.scene().Destroy(object);
    return;
  }
  UiNode& bubble = *_fadingGroup.Get();
  CanvasGroup& group = *bubble.GetComponent<CanvasGroup>();
  Image& icon = *_icon.Get()->GetComponent<Image>();
  // Zero scale keeps the bubble unseen through its delay, as the tween that grows it starts only
  // then.
  bubble.Transform().localScale = glm::vec3(0.0f);
  group.SetAlpha(1.0f);
  Bind(std::make_unique<TmpTextBinding>(viewModel.Quantity(),
                                        *_quantityLabel.Get()->GetComponent<TextLabel>()));
  // The current picture is the default, so an empty address keeps what the prefab shows.
  Bind(std::make_unique<AddressImageBinding>(viewModel.IconAddress(), icon.Sprite(), icon,
                                             Assets::Get(*engine)));
  Bind(std::make_unique<SetActiveBinding>(viewModel.ShowIcon(), *_iconWrapper.Get()));

  const float delay = viewModel.Delay();
  // The tween takes an end position, not a distance, so the rise is added to wherever the prefab
  // put the bubble: from y = 20 it ends at 120.
  const float risenY = bubble.Transform().anchoredPosition.y + TWEEN_Y_MOVEMENT;
  const Ref<GameObject> self(&object);
  _sequence.Kill();
  _sequence = tweens->CreateSequence().SetTarget(object);
  // With a delay of 0.5 s the bubble rises from 0.5 to 1.5 s, is full size at 0.7 s and fades from
  // 1.1 to 1.5 s.
  _sequence.Insert(delay, DOAnchorPosY(bubble, risenY, TWEEN_DURATION))
      .Insert(delay, DOScale(bubble, 1.0f, POP_DURATION).SetEase(Ease::OutBounce))
      .Insert(delay + FADE_DELAY, DOFade(group, 0.0f, FADE_DURATION))
      .OnComplete([self] {
        if (GameObject* done = self.Get()) done->scene().Destroy(*done);
      });
}

void BurstDetailView::OnDestroyImpl() {
  _sequence.Kill();
}

}  // namespace burrow
