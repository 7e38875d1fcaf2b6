/*
 * Connects the label's two scene nodes to its view model; a missing node or text component just
 * leaves its binding out.
 */
#include "game/requirements/quest_lock_view.hpp"

#include <memory>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"

namespace burrow {

void QuestLockView::OnSetup(QuestLockViewModel& viewModel) {
  // The true flips the flag, so unlocked hides the node.
  if (UiNode* node = content.Get())
    Bind(std::make_unique<SetActiveBinding>(viewModel.IsUnlocked(), *node, true));
  UiNode* textNode = questNameText.Get();
  if (auto* label = textNode != nullptr ? textNode->GetComponent<TextLabel>() : nullptr)
    Bind(std::make_unique<TmpTextBinding>(viewModel.QuestNameText(), *label));
}

}  // namespace burrow
