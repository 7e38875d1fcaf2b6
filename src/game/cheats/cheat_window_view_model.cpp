/*
 * Makes one cell view model per entry, in list order; cheat cells keep references into the cheat
 * system's list.
 */
#include "game/cheats/cheat_window_view_model.hpp"

#include "game/cheats/cheat_system.hpp"

namespace burrow {

CheatWindowViewModel::CheatWindowViewModel(CheatSystem& cheatSystem) {
  for (const ICheatListEntry& entry : cheatSystem.CheatEntries()) {
    _cheatViewModels.push_back(std::make_unique<CheatCellViewModel>(cheatSystem, entry));
  }
}

}  // namespace burrow
