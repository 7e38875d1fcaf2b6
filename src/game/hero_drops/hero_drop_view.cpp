/*
 * Binds the view model's remaining seconds to the timer's text label at set-up, and binds nothing
 * when the node or its label is missing.
 */
#include "game/hero_drops/hero_drop_view.hpp"

#include <memory>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/truncated_time_tmp_text_binding.hpp"

namespace burrow {

void HeroDropView::OnSetup(HeroDropViewModel& viewModel) {
  UiNode* node = _timerText.Get();
  auto* label = node != nullptr ? node->GetComponent<TextLabel>() : nullptr;
  if (label != nullptr) Bind(std::make_unique<TruncatedTimeTmpTextBinding>(viewModel.TimeLeft(), *label));
}

}  // namespace burrow
