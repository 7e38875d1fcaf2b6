/*
 * Connects the window's title, close button and two lists to its view model. The list bindings
 * receive the templates and containers and build the cells and resource counters from them.
 */
#include "game/buildings/upgrade_window_view.hpp"

#include <memory>

#include "game/bindings/list_binding.hpp"
#include "game/buildings/view_bindings.hpp"
#include "game/ui/window_button_binding.hpp"

namespace burrow {

void UpgradeWindowView::OnSetup(UpgradeWindowViewModel& viewModel) {
  BaseWindowView::OnSetup(viewModel);
  if (auto title = ViewBindings::Text(viewModel.Title(), titleLabel)) Bind(std::move(title));
  // The button closes through PlayOnClose, and a window without one simply binds nothing here.
  if (closeButton) Bind(std::make_unique<WindowButtonBinding>(closeButton, [this] { PlayOnClose(); }));
  Bind(std::make_unique<ListBinding<UpgradeCellViewModel, UpgradeCellView>>(cellTemplate, cellContainer.Get(),
                                                                            viewModel.Cells()));
  Bind(std::make_unique<ListBinding<ResourceViewModel, ResourceCounterView>>(
      resourceTemplate, resourceContainer.Get(), viewModel.Resources()));
}

}  // namespace burrow
