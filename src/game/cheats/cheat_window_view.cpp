#include "game/cheats/cheat_window_view.hpp"

#include <memory>

#include "game/ui/window_button_binding.hpp"
#include "game/ui/window_texts.hpp"

namespace burrow {

void CheatWindowView::OnSetup(CheatWindowViewModel& viewModel) {
  BaseWindowView::OnSetup(viewModel);
  ShowWindowText(titleLabel, viewModel.Title());
  Bind(std::make_unique<WindowButtonBinding>(closeButton, [this] { PlayOnClose(); }));
}

}  // namespace burrow
