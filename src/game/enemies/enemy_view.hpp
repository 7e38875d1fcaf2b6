#pragma once
// The health bar over a hurt enemy, with the resources it is sure to drop beside it: one resource
// view per preview entry, built from the resource view template inside the loot container.

#include <functional>

#include "engine/scene/ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/list_binding.hpp"
#include "game/bindings/progress_bar_view.hpp"
#include "game/economy_views/resource_view_model.hpp"
#include "game/enemies/enemy_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class EnemyView final : public BaseView<EnemyViewModel> {
 public:
  using ResourceView = BaseView<ResourceViewModel>;
  using ResourceViewTemplate = ListBinding<ResourceViewModel, ResourceView>::ViewTemplate;

  // Scene data: the bar, the loot container and the template of one resource view (the prefab
  // supplies them).
  Ref<ProgressBarView> _progressBar;
  Ref<UiElement> _lootContainer;
  ResourceViewTemplate _resourceViewTemplate;

 protected:
  void OnSetup(EnemyViewModel& viewModel) override;
};

}  // namespace burrow
