/*
 * Ties an enemy's view to its view model by handing the base view one binding for the health bar
 * and one for the loot list.
 */
#include "game/enemies/enemy_view.hpp"

#include <memory>

#include "game/bindings/view_model_binding.hpp"

namespace burrow {

void EnemyView::OnSetup(EnemyViewModel& viewModel) {
  // The bar is optional; the loot list is bound either way.
  if (ProgressBarView* bar = _progressBar.Get())
    Bind(std::make_unique<ViewModelBinding<ProgressBarViewModel, ProgressBarView>>(&viewModel.ProgressBar(),
                                                                                   *bar));
  Bind(std::make_unique<ListBinding<ResourceViewModel, ResourceView>>(
      _resourceViewTemplate, _lootContainer.Get(), viewModel.LootViewModels()));
}

}  // namespace burrow
