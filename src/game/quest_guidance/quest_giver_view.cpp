/*
 * Passes one observed flag on to the scene: true switches the trigger object on and the idle
 * parameter off, false does the reverse, and a missing trigger or animator is skipped without
 * affecting the other.
 */
#include "game/quest_guidance/quest_giver_view.hpp"

#include <memory>

#include "game/bindings/action_binding.hpp"

namespace burrow {

void QuestGiverView::OnSetup(QuestGiverViewModel& viewModel) {
  Ref<QuestGiverView> self(this);
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.ShowTrigger(), [self](const bool& show) {
    if (QuestGiverView* view = self.Get()) view->OnShowTrigger(show);
  }));
}

void QuestGiverView::OnShowTrigger(bool show) {
  if (GameObject* trigger = _trigger.Get()) trigger->SetActive(show);
  if (Animator* animator = _animator.Get()) animator->SetBool(IDLE_PARAMETER, !show);
}

}  // namespace burrow
