/*
 * Connects the view model's unlocked flag and level text to scene nodes, skipping a binding whose
 * node is missing.
 */
#include "game/requirements/level_lock_view.hpp"

#include <memory>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"

namespace burrow {

void LevelLockView::OnSetup(LevelLockViewModel& viewModel) {
  if (UiNode* node = content.Get())
    Bind(std::make_unique<SetActiveBinding>(viewModel.IsUnlocked(), *node, true));
  UiNode* textNode = levelText.Get();
  // A node without a TextLabel leaves only the text unbound.
  if (auto* label = textNode != nullptr ? textNode->GetComponent<TextLabel>() : nullptr)
    Bind(std::make_unique<TmpTextBinding>(viewModel.LevelText(), *label));
}

}  // namespace burrow
