#pragma once
// One row of the quest drawer, also the body of a toast: the quest's name, its task and count, the
// badge and the button that shows the quest's target.

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/quest_hud/quest_drawer_item_view_model.hpp"

namespace burrow {

class QuestDrawerItemView final : public BaseView<QuestDrawerItemViewModel> {
 public:
  // Scene values (each may be missing).
  UiRef nameLabel;
  UiRef taskLabel;
  UiRef badge;
  UiRef showTargetButton;

 protected:
  void OnSetup(QuestDrawerItemViewModel& viewModel) override;
};

}  // namespace burrow
