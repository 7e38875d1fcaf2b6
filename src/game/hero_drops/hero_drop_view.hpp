#pragma once
// The countdown floating over a hero drop: how long the hero has to get his cargo back, the way a
// timer reads ("1m", "59s", "0s").

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/hero_drops/hero_drop_view_model.hpp"

namespace burrow {

class HeroDropView final : public BaseView<HeroDropViewModel> {
 public:
  // Scene value: the node with the timer's text label (missing: nothing is shown).
  UiRef _timerText;

 protected:
  void OnSetup(HeroDropViewModel& viewModel) override;
};

}  // namespace burrow
