/*
 * Binds the button to the view model's command and the badge to its notification flag. The two are
 * looked up separately, so a missing button still leaves the badge working.
 */
#include "game/quest_guidance/quest_cta_trigger_view.hpp"

#include <memory>

#include "engine/ui/button.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/bindings/set_active_binding.hpp"

namespace burrow {

void QuestCtaTriggerView::OnSetup(QuestCtaTriggerViewModel& viewModel) {
  if (UiNode* node = button.Get()) {
    if (auto* widget = node->GetComponent<Button>())
      Bind(std::make_unique<ButtonBinding>(*widget, viewModel.GetCtaCommand()));
  }
  if (UiNode* node = badge.Get()) Bind(std::make_unique<SetActiveBinding>(viewModel.ShowBadge(), *node));
}

}  // namespace burrow
