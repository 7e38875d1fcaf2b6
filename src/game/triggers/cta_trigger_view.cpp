/*
 * Binds the button to the view model's command and the badge to its flag. A widget missing at
 * setup is skipped and stays unbound until the next setup.
 */
#include "game/triggers/cta_trigger_view.hpp"

#include <memory>

#include "engine/ui/ui_node.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/bindings/set_active_binding.hpp"

namespace burrow {

void CtaTriggerView::SetBadge(UiNode& badge) {
  _badge = badge.Ref();
}

void CtaTriggerView::OnSetup(CtaTriggerViewModel& viewModel) {
  if (Button* button = _button.Get())
    Bind(std::make_unique<ButtonBinding>(*button, viewModel.GetCtaCommand()));
  if (UiNode* badge = _badge.Get()) Bind(std::make_unique<SetActiveBinding>(viewModel.ShowBadge(), *badge));
}

}  // namespace burrow
