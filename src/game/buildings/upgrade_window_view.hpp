#pragma once
// "UpgradeWindow": a building's upgrades, one cell each, under its title, with the vault amounts of
// the resources they cost along the top and a close button. Cells and counters are built from
// their templates inside their containers as the list needs them.

#include <functional>
#include <string_view>

#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/buildings/upgrade_cell_view.hpp"
#include "game/economy_views/upgrade_window_view_model.hpp"
#include "game/hud/resource_counter_view.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class UpgradeWindowView final : public BaseWindowView<UpgradeWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = UpgradeWindowViewModel::WINDOW_NAME;
  using CellTemplate = std::function<UpgradeCellView*(UiElement& container)>;
  using ResourceTemplate = std::function<ResourceCounterView*(UiElement& container)>;

  // Scene values.
  UiRef titleLabel;
  UiRef closeButton;
  Ref<UiElement> cellContainer;
  CellTemplate cellTemplate;
  Ref<UiElement> resourceContainer;
  ResourceTemplate resourceTemplate;

 protected:
  void OnSetup(UpgradeWindowViewModel& viewModel) override;
};

}  // namespace burrow
