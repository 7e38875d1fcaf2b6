#include "game/hud/level_hud_view.hpp"

#include <memory>

#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/filled_image_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"

namespace burrow {
namespace {

template <typename Widget>
Widget* WidgetOf(UiRef node) {
  UiNode* live = node.Get();
  return live != nullptr ? live->GetComponent<Widget>() : nullptr;
}

}  // namespace

void LevelHudView::OnSetup(LevelHudViewModel& viewModel) {
  if (auto* label = WidgetOf<TextLabel>(levelText))
    Bind(std::make_unique<TmpTextBinding>(viewModel.LevelText(), *label));
  if (auto* label = WidgetOf<TextLabel>(xpText))
    Bind(std::make_unique<TmpTextBinding>(viewModel.XpText(), *label));
  burrow::ProgressBarViewModel* bar = viewModel.ProgressBarViewModel().Value();
  if (auto* image = WidgetOf<Image>(xpBar); image != nullptr && bar != nullptr)
    Bind(std::make_unique<FilledImageBinding>(bar->Progress(), *image));
}

}  // namespace burrow
