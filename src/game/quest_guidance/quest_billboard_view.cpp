/*
 * Ties the badge's active state to the quest's notification flag; without a badge node nothing is
 * bound.
 */
#include "game/quest_guidance/quest_billboard_view.hpp"

#include <memory>

#include "engine/ui/ui_node.hpp"
#include "game/bindings/set_active_binding.hpp"

namespace burrow {

void QuestBillboardView::OnSetup(QuestBillboardViewModel& viewModel) {
  if (UiNode* node = badge.Get())
    Bind(std::make_unique<SetActiveBinding>(viewModel.HasNotification(), *node));
}

}  // namespace burrow
