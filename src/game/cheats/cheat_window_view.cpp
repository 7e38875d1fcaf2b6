/*
 * Fills the cheats window from its view model, one templated row per cell, and ties each row's
 * button to that cell's command. Setup removes the rows of an earlier setup before building new
 * ones, and `_cells` remembers the widgets so that they can be found and destroyed later.
 */
#include "game/cheats/cheat_window_view.hpp"

#include <memory>

#include "engine/ui/ui_node.hpp"
#include "game/ui/window_button_binding.hpp"
#include "game/ui/window_texts.hpp"

namespace burrow {
namespace {

void SetVisible(UiRef node, bool visible) {
  if (UiNode* live = node.Get()) live->SetActive(visible);
}

}  // namespace

void CheatWindowView::OnSetup(CheatWindowViewModel& viewModel) {
  BaseWindowView::OnSetup(viewModel);
  ShowWindowText(titleLabel, viewModel.Title());
  Bind(std::make_unique<WindowButtonBinding>(closeButton, [this] { PlayOnClose(); }));
  ClearCells();
  UiNode* container = listContainer.Get();
  // Without a container or a template the window keeps its title and close button but gets no
  // rows.
  if (container == nullptr || !cellTemplate) return;
  for (const auto& cell : viewModel.CheatViewModels()) {
    CheatCellWidgets widgets = cellTemplate(*container);
    // Both labels get the same text; the visibility set below decides which shows, the heading's
    // or the cheat's.
    ShowWindowText(widgets.titleLabel, cell->Title());
    ShowWindowText(widgets.nameLabel, cell->Title());
    ShowWindowText(widgets.tooltipLabel, cell->Tooltip());
    const bool actionable = cell->IsActionable();
    SetVisible(widgets.titleLabel, !actionable);
    SetVisible(widgets.nameLabel, actionable);
    SetVisible(widgets.tooltipLabel, actionable);
    SetVisible(widgets.button, actionable);
    ICommand& command = cell->CheatCommand();
    // The command is held by reference and belongs to the cell view model, so the view model must
    // outlive this binding.
    Bind(std::make_unique<WindowButtonBinding>(widgets.button, [&command] { command.Execute(); }));
    _cells.push_back(widgets);
  }
}

void CheatWindowView::ClearCells() {
  for (const CheatCellWidgets& cell : _cells) {
    // A row whose root is already gone is skipped.
    if (UiNode* node = cell.root.Get()) node->Destroy();
  }
  _cells.clear();
}

}  // namespace burrow
