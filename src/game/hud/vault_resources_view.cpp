/*
 * Pairs each counter in the scene with the view model at the same index, so the array's order
 * decides which resource a counter shows.
 */
#include "game/hud/vault_resources_view.hpp"

#include <memory>

#include "game/bindings/view_model_binding.hpp"

namespace burrow {

void VaultResourcesView::OnSetup(VaultResourcesViewModel& viewModel) {
  for (size_t i = 0; i < counters.size(); ++i) {
    // An unset counter is skipped without shifting the others.
    if (ResourceCounterView* counter = counters[i].Get())
      Bind(std::make_unique<ViewModelBinding<ResourceViewModel, ResourceCounterView>>(&viewModel.Resource(i),
                                                                                      *counter));
  }
}

}  // namespace burrow
