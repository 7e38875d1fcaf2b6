/*
 * Fills the toast's row from one observable and scales its root node from another, so content and
 * visibility change independently. Setup hides the node before binding, and a pop-up or shrink
 * first ends the scale sequence still running, so two never compete for the node.
 */
#include "game/quest_hud/quest_toast_view.hpp"

#include <memory>

#include "engine/effects/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/action_binding.hpp"

namespace burrow {

void QuestToastView::OnSetup(QuestToastsViewModel& viewModel) {
  _initialised = false;
  SetScale(0.0f);
  Ref<QuestToastView> self(this);
  Bind(std::make_unique<ActionBinding<QuestDrawerItemViewModel*>>(
      viewModel.ToastViewModel(), [self](QuestDrawerItemViewModel* const& item) {
        if (QuestToastView* view = self.Get()) view->OnToastViewModel(item);
      }));
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.HasToast(), [self](const bool& hasToast) {
    if (QuestToastView* view = self.Get()) view->OnHasToast(hasToast);
  }));
}

void QuestToastView::OnDisableImpl() {
  _scale.Kill(true);
}

void QuestToastView::OnToastViewModel(QuestDrawerItemViewModel* item) {
  // While the toast shrinks away its row keeps the last text: only a new toast replaces it.
  if (item == nullptr) return;
  if (QuestDrawerItemView* view = itemView.Get()) view->Setup(item);
}

void QuestToastView::OnHasToast(bool hasToast) {
  // The first value is the starting state, not a change: a toast view starts hidden.
  const bool first = !_initialised;
  _initialised = true;
  // A first value of true goes on and pops the toast up; a first false would only animate a node
  // that is already at scale 0.
  if (first && !hasToast) return;
  _scale.Kill();
  UiNode* node = root.Get();
  Tweens* tweens = Tweens::Current();
  if (node == nullptr) return;
  // Without tweens the size jumps to its end value and the particles are not played.
  if (tweens == nullptr) {
    SetScale(hasToast ? 1.0f : 0.0f);
    return;
  }
  if (hasToast) {
    if (ParticleEffect* effect = particles.Get()) effect->Play();
  }
  _scale = tweens->CreateSequence().SetTarget(gameObject());
  _scale.Append(
      DOScale(*node, hasToast ? 1.0f : 0.0f, SCALE_SECONDS).SetEase(hasToast ? Ease::OutBack : Ease::InBack));
}

void QuestToastView::SetScale(float scale) {
  // Only x and y scale; z stays 1.
  if (UiNode* node = root.Get()) node->Transform().localScale = glm::vec3(scale, scale, 1.0f);
}

}  // namespace burrow
