#pragma once
// One resource counter: its icon (loaded by address) and its amount, shortened the HUD's way
// (10003 reads "10k").

#include "engine/ui/ui_ref.hpp"
#include "game/economy_views/resource_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class ResourceCounterView final : public BaseView<ResourceViewModel> {
 public:
  // Scene values: an image and a text label.
  UiRef icon;
  UiRef amount;

 protected:
  void OnSetup(ResourceViewModel& viewModel) override;
};

}  // namespace burrow
