#pragma once
// One row of the cheats window: a group heading (not actionable, its command does nothing) or a
// cheat (its name, its tooltip, and a command that runs it as a tap would).

#include <string>

#include "game/cheats/i_cheat_list_entry.hpp"
#include "game/entities/i_command.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class CheatSystem;

class CheatCellViewModel final : public BaseViewModel<CheatCellViewModel> {
 public:
  // `entry` must outlive the view model (the cheat system keeps its list for the level's life).
  CheatCellViewModel(CheatSystem& cheatSystem, const ICheatListEntry& entry);

  const std::string& Title() const { return _title; }
  const std::string& Tooltip() const { return _tooltip; }
  bool IsActionable() const { return _isActionable; }
  ICommand& CheatCommand() { return _cheatCommand; }

 private:
  std::string _title;
  std::string _tooltip;
  bool _isActionable = false;
  ActionCommand _cheatCommand;
};

}  // namespace burrow
