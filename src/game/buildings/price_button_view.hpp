#pragma once
// The buy button of an upgrade cell: the price (or "Max"/"Free"), the resource's icon while there
// is one to show, a text colour telling at a glance whether the vault can pay, and a click that
// buys. The button only takes clicks while the price is affordable and the upgrade not at its top.

#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/economy_views/price_button_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class PriceButtonView final : public BaseView<PriceButtonViewModel> {
 public:
  // Scene values: the button, its price label, the icon image and the icon's container.
  UiRef button;
  UiRef priceText;
  UiRef icon;
  UiRef iconContainer;
  UiColor canAffordColor{1.0f, 1.0f, 1.0f, 1.0f};
  UiColor cannotAffordColor{0xFD / 255.0f, 0x45 / 255.0f, 0x43 / 255.0f, 1.0f};
  UiColor maxedOutColor{0.6f, 0.6f, 0.6f, 1.0f};

 protected:
  void OnSetup(PriceButtonViewModel& viewModel) override;

 private:
  void Repaint();
};

}  // namespace burrow
