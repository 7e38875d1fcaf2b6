#pragma once
// The notification over an upgrade building: its "!" shows while something of the building's group
// can be bought.

#include "engine/ui/ui_ref.hpp"
#include "game/economy_views/upgrade_billboard_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class UpgradeBillboardView final : public BaseView<UpgradeBillboardViewModel> {
 public:
  // Scene value: the notification mark.
  UiRef notification;

 protected:
  void OnSetup(UpgradeBillboardViewModel& viewModel) override;
};

}  // namespace burrow
