#include "game/requirements/item_lock_through_quest_view.hpp"

#include <memory>

#include "engine/ui/ui_node.hpp"
#include "game/bindings/set_active_binding.hpp"

namespace burrow {

void ItemLockThroughQuestView::OnSetup(ItemLockThroughQuestViewModel& viewModel) {
  if (UiNode* node = content.Get())
    Bind(std::make_unique<SetActiveBinding>(viewModel.IsUnlocked(), *node, true));
  // The quest label is borrowed: its view model belongs to this one.
  if (QuestLockView* quest = questLockView.Get()) quest->Setup(viewModel.QuestLock());
}

}  // namespace burrow
