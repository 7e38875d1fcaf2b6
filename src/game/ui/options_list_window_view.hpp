#pragma once
// "OptionsList": a titled list of choices, one cell per option made from the cell template under
// the cell container. A choice closes the window (on the view model's DismissSignal) and then
// reports the option.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ui_ref.hpp"
#include "game/ui/base_window_view.hpp"
#include "game/ui/options_list_window_view_model.hpp"

namespace burrow {

class UiNode;

// The widgets of one cell: the button to tap and the label that shows the option.
struct OptionsListCellWidgets {
  UiRef button;
  UiRef label;
};

class OptionsListWindowView final : public BaseWindowView<OptionsListWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = "OptionsList";
  using CellTemplate = std::function<OptionsListCellWidgets(UiNode& container)>;

  // Scene values.
  UiRef titleLabel;
  UiRef cellContainer;
  CellTemplate cellTemplate;

  size_t CellCount() const { return _cells.size(); }
  const OptionsListCellWidgets& Cell(size_t index) const { return _cells.at(index); }

 protected:
  void OnSetup(OptionsListWindowViewModel& viewModel) override;

 private:
  void ClearCells();

  std::vector<OptionsListCellWidgets> _cells;
};

}  // namespace burrow
