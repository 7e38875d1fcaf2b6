/*
 * Binds the heart image's fill to its view model's progress; without a node or an image on it,
 * nothing is bound.
 */
#include "game/hud/heart_view.hpp"

#include <memory>

#include "engine/ui/image.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/filled_image_binding.hpp"

namespace burrow {

void HeartView::OnSetup(HeartHpViewModel& viewModel) {
  UiNode* node = fill.Get();
  if (Image* image = node != nullptr ? node->GetComponent<Image>() : nullptr)
    Bind(std::make_unique<FilledImageBinding>(viewModel.HealthProgress(), *image));
}

}  // namespace burrow
