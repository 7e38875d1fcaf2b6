/*
 * Binds the notification mark's visibility to the view model's flag; with no mark set, nothing is
 * bound.
 */
#include "game/buildings/upgrade_billboard_view.hpp"

#include "game/buildings/view_bindings.hpp"

namespace burrow {

void UpgradeBillboardView::OnSetup(UpgradeBillboardViewModel& viewModel) {
  if (auto shown = ViewBindings::Shown(viewModel.HasNotification(), notification)) Bind(std::move(shown));
}

}  // namespace burrow
