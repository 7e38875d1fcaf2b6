#pragma once
// The debug cheats window's view model: "Cheats" and one cell per heading and cheat of the cheat
// system, in its order. Without a cheat system the list is empty (the window's bare frame).

#include <memory>
#include <string>
#include <vector>

#include "game/cheats/cheat_cell_view_model.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class CheatSystem;

class CheatWindowViewModel final : public BaseWindowViewModel<CheatWindowViewModel> {
 public:
  CheatWindowViewModel() = default;
  explicit CheatWindowViewModel(CheatSystem& cheatSystem);

  const std::string& Title() const { return _title; }
  const std::vector<std::unique_ptr<CheatCellViewModel>>& CheatViewModels() const { return _cheatViewModels; }

 private:
  std::string _title = "Cheats";
  std::vector<std::unique_ptr<CheatCellViewModel>> _cheatViewModels;
};

}  // namespace burrow
