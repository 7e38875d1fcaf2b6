/*
 * Fills one upgrade row from its view model. Text and picture parts go through ViewBindings and
 * are skipped when their widget is missing, while the buy button gets a nested view model of its
 * own.
 */
#include "game/buildings/upgrade_cell_view.hpp"

#include <memory>

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/view_model_binding.hpp"
#include "game/buildings/view_bindings.hpp"

namespace burrow {
namespace {

// The row's place among the rows of its list (its element's node among its siblings).
size_t RowIndex(const GameObject& object) {
  // A row without an element, node or parent counts as index 0, which leaves it without a
  // background.
  const auto* element = object.GetComponent<UiElement>();
  UiNode* node = element != nullptr ? element->Node() : nullptr;
  UiNode* parent = node != nullptr ? node->Parent() : nullptr;
  if (parent == nullptr) return 0;
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    if (&parent->Child(i) == node) return i;
  }
  return 0;
}

}  // namespace

void UpgradeCellView::OnSetup(UpgradeCellViewModel& viewModel) {
  // Bind is given only real bindings; the helpers return null for a missing widget.
  auto keep = [this](std::unique_ptr<ILifecycleBinding> binding) {
    if (binding != nullptr) Bind(std::move(binding));
  };
  keep(ViewBindings::Picture(viewModel.IconAddress(), icon));
  keep(ViewBindings::Text(viewModel.UpgradeTitle(), title));
  keep(ViewBindings::Text(viewModel.UpgradeLevel(), level));
  keep(ViewBindings::Text(viewModel.UpgradeDescription(), description));
  // Indices 1, 3, 5 wear the background and 0, 2, 4 do not. The index is read once, at setup.
  if (UiNode* background = rowBackground.Get()) background->SetActive(RowIndex(gameObject()) % 2 == 1);
  if (PriceButtonView* button = priceButton.Get()) {
    Bind(std::make_unique<ViewModelBinding<PriceButtonViewModel, PriceButtonView>>(
        viewModel.UpgradeButtonViewModel(), *button));
  }
}

}  // namespace burrow
