#pragma once
// The button a building shows while the hero stands at it, with its badge.

#include "engine/ui/ui_ref.hpp"
#include "game/buildings/building_cta_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class BuildingCtaView final : public BaseView<BuildingCtaViewModel> {
 public:
  // Scene values: the button and its badge.
  UiRef button;
  UiRef badge;

 protected:
  void OnSetup(BuildingCtaViewModel& viewModel) override;
};

}  // namespace burrow
