#pragma once
// "CheatWindow": a titled, empty list that the debug cheats fill with their rows, and a close
// button.

#include <string_view>

#include "engine/ui/ui_ref.hpp"
#include "game/cheats/cheat_window_view_model.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class CheatWindowView final : public BaseWindowView<CheatWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = "CheatWindow";

  // Scene values.
  UiRef titleLabel;
  UiRef listContainer;  // where the cheats put their rows
  UiRef closeButton;

 protected:
  void OnSetup(CheatWindowViewModel& viewModel) override;
};

}  // namespace burrow
