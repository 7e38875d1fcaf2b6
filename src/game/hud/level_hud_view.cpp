/*
 * Ties two labels and the experience bar to the view model during set-up; a widget that is not
 * found just goes without its binding.
 */
#include "game/hud/level_hud_view.hpp"

#include <memory>

#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/filled_image_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"

namespace burrow {
void LevelHudView::OnSetup(LevelHudViewModel& viewModel) {
  if (auto* label = WidgetOn<TextLabel>(levelText))
    Bind(std::make_unique<TmpTextBinding>(viewModel.LevelText(), *label));
  if (auto* label = WidgetOn<TextLabel>(xpText))
    Bind(std::make_unique<TmpTextBinding>(viewModel.XpText(), *label));
  // Read once and not observed, since the view model keeps the same bar model for its whole life.
  burrow::ProgressBarViewModel* bar = viewModel.ProgressBarViewModel().Value();
  if (auto* image = WidgetOn<Image>(xpBar); image != nullptr && bar != nullptr)
    Bind(std::make_unique<FilledImageBinding>(bar->Progress(), *image));
}

}  // namespace burrow
