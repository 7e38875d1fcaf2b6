/*
 * Connects a building's badge to a flag and its button to a command; either part is left out when
 * its binding or widget comes back null.
 */
#include "game/buildings/building_cta_view.hpp"

#include <memory>

#include "engine/ui/button.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/buildings/ui_widgets.hpp"
#include "game/buildings/view_bindings.hpp"

namespace burrow {

void BuildingCtaView::OnSetup(BuildingCtaViewModel& viewModel) {
  if (auto shown = ViewBindings::Shown(viewModel.ShowBadge(), badge)) Bind(std::move(shown));
  if (Button* widget = WidgetOf<Button>(button))
    Bind(std::make_unique<ButtonBinding>(*widget, viewModel.CtaCommand()));
}

}  // namespace burrow
