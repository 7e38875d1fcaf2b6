#pragma once
// One line of a spend zone's price: the resource's icon and what is left to pay, which turns into
// a check mark once that resource is paid.

#include "engine/ui/ui_ref.hpp"
#include "game/economy_views/price_entry_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class PriceEntryView final : public BaseView<PriceEntryViewModel> {
 public:
  // Scene values: the icon image, the amount label and the check mark.
  UiRef icon;
  UiRef amount;
  UiRef checkMark;

 protected:
  void OnSetup(PriceEntryViewModel& viewModel) override;
};

}  // namespace burrow
