/*
 * Shows a price's label and entries and fits the frames around them. The list from Prices() feeds
 * two bindings: one pairs the entries with views from the template, the other passes their count
 * to Resize.
 */
#include "game/buildings/price_view.hpp"

#include <memory>

#include "engine/ui/ui_node.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/list_binding.hpp"
#include "game/buildings/view_bindings.hpp"
#include "game/economy_views/price_view_layout.hpp"

namespace burrow {

void PriceView::OnSetup(PriceViewModel& viewModel) {
  if (auto label = ViewBindings::Text(viewModel.PriceText(), priceLabel)) Bind(std::move(label));
  Bind(std::make_unique<ListBinding<PriceEntryViewModel, PriceEntryView>>(entryTemplate, entryContainer.Get(),
                                                                          viewModel.Prices()));
  Bind(std::make_unique<ActionBinding<std::vector<PriceEntryViewModel*>>>(
      viewModel.Prices(),
      [this](const std::vector<PriceEntryViewModel*>& entries) { Resize(entries.size()); }));
}

// Both sizes are worked out from the same count, so the frame and its inner corner change
// together; one that is unset is skipped.
void PriceView::Resize(size_t entryCount) {
  if (UiNode* node = frame.Get()) node->Transform().sizeDelta = PriceViewLayout::FrameSize(entryCount);
  if (UiNode* node = innerCorner.Get())
    node->Transform().sizeDelta = PriceViewLayout::InnerCornerSize(entryCount);
}

}  // namespace burrow
