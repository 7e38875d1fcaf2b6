/*
 * Turns one list entry into the texts of a row and, for a cheat, a command that runs it.
 */
#include "game/cheats/cheat_cell_view_model.hpp"

#include "game/cheats/cheat_system.hpp"

namespace burrow {

CheatCellViewModel::CheatCellViewModel(CheatSystem& cheatSystem, const ICheatListEntry& entry) {
  if (const auto* title = std::get_if<CheatTitle>(&entry)) {
    _title = title->Title;
    return;
  }
  const CheatEntry& cheat = std::get<CheatEntry>(entry);
  _title = cheat.Name;
  _tooltip = cheat.Tooltip;
  _isActionable = true;
  // Holds the cheat by reference, and passes the cheat system twice: as runner and as the UI the
  // cheat talks to.
  _cheatCommand = ActionCommand([&cheatSystem, &cheat] { cheatSystem.RunCheat(cheatSystem, cheat); });
}

}  // namespace burrow
