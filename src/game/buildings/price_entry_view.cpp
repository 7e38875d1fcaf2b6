#include "game/buildings/price_entry_view.hpp"

#include <memory>

#include "game/buildings/view_bindings.hpp"

namespace burrow {

void PriceEntryView::OnSetup(PriceEntryViewModel& viewModel) {
  auto keep = [this](std::unique_ptr<ILifecycleBinding> binding) {
    if (binding != nullptr) Bind(std::move(binding));
  };
  // A type the resources table has no icon for keeps the image's own picture.
  if (viewModel.IconAddress()) keep(ViewBindings::Picture(*viewModel.IconAddress(), icon));
  keep(ViewBindings::Text(viewModel.Amount(), amount));
  keep(ViewBindings::Shown(viewModel.IsFilled(), checkMark));
  keep(ViewBindings::Shown(viewModel.IsFilled(), amount, true));
}

}  // namespace burrow
