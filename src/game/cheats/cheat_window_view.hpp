#pragma once
// "CheatWindow": a titled list with one row per heading and cheat, and a close button. A heading
// row shows only its title; a cheat row its name on a button and its tooltip beside it. Tapping the
// button runs the cheat.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ui_ref.hpp"
#include "game/cheats/cheat_window_view_model.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class UiNode;

// The widgets of one row, made by the window's cell template under the list container.
struct CheatCellWidgets {
  UiRef root;
  UiRef titleLabel;
  UiRef nameLabel;
  UiRef tooltipLabel;
  UiRef button;
};

class CheatWindowView final : public BaseWindowView<CheatWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = "CheatWindow";
  using CellTemplate = std::function<CheatCellWidgets(UiNode& container)>;

  // Scene values.
  UiRef titleLabel;
  UiRef listContainer;  // where the rows go
  UiRef closeButton;
  CellTemplate cellTemplate;

  size_t CellCount() const { return _cells.size(); }
  const CheatCellWidgets& Cell(size_t index) const { return _cells.at(index); }

 protected:
  void OnSetup(CheatWindowViewModel& viewModel) override;

 private:
  void ClearCells();

  std::vector<CheatCellWidgets> _cells;
};

}  // namespace burrow
