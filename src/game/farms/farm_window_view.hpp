#pragma once
// "FarmWindow": the farm's name, its resource icon, the stock as "n / capacity" with its bar, the
// collect button and the farm's upgrade cells.

#include <string_view>

#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/list_binding.hpp"
#include "game/bindings/progress_bar_view.hpp"
#include "game/economy_views/upgrade_cell_view_model.hpp"
#include "game/farms/farm_window_view_model.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class FarmWindowView final : public BaseWindowView<FarmWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = "FarmWindow";

  using UpgradeCellView = BaseView<UpgradeCellViewModel>;
  using UpgradeCellTemplate = ListBinding<UpgradeCellViewModel, UpgradeCellView>::ViewTemplate;

  // Scene values: the widgets the window shows its view model on; the cell template builds one
  // upgrade cell inside the list.
  UiRef titleLabel;
  UiRef closeButton;
  UiRef resourceIcon;
  UiRef amountLabel;
  Ref<ProgressBarView> progressBar;
  UiRef collectButton;
  Ref<UiElement> upgradeList;
  UpgradeCellTemplate upgradeCellTemplate;

 protected:
  void OnSetup(FarmWindowViewModel& viewModel) override;
};

}  // namespace burrow
