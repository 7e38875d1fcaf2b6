/*
 * Connects one row's widgets to its view model with a separate binding per widget; a widget that
 * is missing is skipped and the rest are still bound, so a row may leave out its badge or button.
 */
#include "game/quest_hud/quest_drawer_item_view.hpp"

#include <memory>

#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"

namespace burrow {

void QuestDrawerItemView::OnSetup(QuestDrawerItemViewModel& viewModel) {
  if (auto* label = WidgetOn<TextLabel>(nameLabel))
    Bind(std::make_unique<TmpTextBinding>(viewModel.QuestName(), *label));
  if (auto* label = WidgetOn<TextLabel>(taskLabel))
    Bind(std::make_unique<TmpTextBinding>(viewModel.QuestTask(), *label));
  // Bound as a plain node, since only its visibility changes.
  if (UiNode* node = badge.Get()) Bind(std::make_unique<SetActiveBinding>(viewModel.ShowBadge(), *node));
  if (auto* button = WidgetOn<Button>(showTargetButton))
    Bind(std::make_unique<ButtonBinding>(*button, viewModel.ShowTargetCommand()));
}

}  // namespace burrow
