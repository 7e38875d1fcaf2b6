#pragma once
// One upgrade cell (icon, title, level, description and the buy button) built inside a list, shared
// by every window that sells upgrades: the buildings' upgrade window and the farm window.

#include "engine/ui_runtime/ui_element.hpp"
#include "game/buildings/upgrade_cell_view.hpp"

namespace burrow {

// The cell's view, on a new object under the container's; null when the container has no node.
UpgradeCellView* BuildUpgradeCell(UiElement& container);

}  // namespace burrow
