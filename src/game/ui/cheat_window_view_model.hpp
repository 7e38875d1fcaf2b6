#pragma once
// The debug cheats window's view model: only its title for now; the cheat system puts its cheats
// into the window's list itself.

#include <string>
#include <utility>

#include "game/ui/base_window_view.hpp"

namespace burrow {

class CheatWindowViewModel final : public BaseWindowViewModel<CheatWindowViewModel> {
 public:
  explicit CheatWindowViewModel(std::string title = "Cheats") : _title(std::move(title)) {}
  const std::string& Title() const { return _title; }

 private:
  std::string _title;
};

}  // namespace burrow
