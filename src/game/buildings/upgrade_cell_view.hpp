#pragma once
// One row of the upgrade window: the upgrade's icon, title, "Lvl. n/max", description and its buy
// button. Every other row wears a background so long lists stay easy to follow.

#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/buildings/price_button_view.hpp"
#include "game/economy_views/upgrade_cell_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class UpgradeCellView final : public BaseView<UpgradeCellViewModel> {
 public:
  // Scene values. The row background is optional.
  UiRef icon;
  UiRef title;
  UiRef level;
  UiRef description;
  UiRef rowBackground;
  Ref<PriceButtonView> priceButton;

 protected:
  void OnSetup(UpgradeCellViewModel& viewModel) override;
};

}  // namespace burrow
