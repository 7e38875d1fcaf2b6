#pragma once
// The player level corner of the header: the level number, the experience text and the filled
// experience bar.

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/hud/level_hud_view_model.hpp"

namespace burrow {

class LevelHudView final : public BaseView<LevelHudViewModel> {
 public:
  // Scene values: two text labels and a filled image.
  UiRef levelText;
  UiRef xpText;
  UiRef xpBar;

 protected:
  void OnSetup(LevelHudViewModel& viewModel) override;
};

}  // namespace burrow
