/*
 * Connects the icon, price text, colour and click of a price button to its view model. The colour
 * depends on two flags, so a change of either runs the same Repaint, which reads both from the
 * view model. The button's own bindings come last, because set-up ends early when there is no
 * Button widget.
 */
#include "game/buildings/price_button_view.hpp"

#include <memory>

#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/buildings/ui_widgets.hpp"
#include "game/buildings/view_bindings.hpp"

namespace burrow {

void PriceButtonView::OnSetup(PriceButtonViewModel& viewModel) {
  auto keep = [this](std::unique_ptr<ILifecycleBinding> binding) {
    if (binding != nullptr) Bind(std::move(binding));
  };
  keep(ViewBindings::Picture(viewModel.IconAddress(), icon));
  keep(ViewBindings::Shown(viewModel.ShowSprite(), iconContainer));
  keep(ViewBindings::Text(viewModel.PriceText(), priceText));
  auto repaint = [this](const bool&) { Repaint(); };
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.CanAffordPrice(), repaint));
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.IsMaxLevel(), repaint));
  Button* widget = WidgetOf<Button>(button);
  if (widget == nullptr) return;
  // The lambda keeps its own copy of the node reference and looks the widget up on each change, so
  // a button that is gone by then is skipped.
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.IsClickable(), [node = button](const bool& clickable) {
    if (Button* live = WidgetOf<Button>(node)) live->SetInteractable(clickable);
  }));
  Bind(std::make_unique<ButtonBinding>(*widget, viewModel.ClickCommand()));
}

void PriceButtonView::Repaint() {
  PriceButtonViewModel* viewModel = ViewModel();
  TextLabel* label = WidgetOf<TextLabel>(priceText);
  if (viewModel == nullptr || label == nullptr) return;
  // Tested first, so at the top level the colour no longer depends on whether the price can be
  // paid.
  if (viewModel->IsMaxLevel().Value()) {
    label->SetColor(maxedOutColor);
  } else {
    label->SetColor(viewModel->CanAffordPrice().Value() ? canAffordColor : cannotAffordColor);
  }
}

}  // namespace burrow
