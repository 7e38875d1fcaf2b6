/*
 * Binds one resource view model to a counter's amount label and icon image. The two halves are
 * independent: a counter without a label still shows its icon, and one without an image still
 * follows the amount. The icon goes through an address binding when the engine offers Assets, and
 * is otherwise set directly.
 */
#include "game/hud/resource_counter_view.hpp"

#include <memory>
#include <string>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/bindings/truncated_tmp_text_binding.hpp"

namespace burrow {

void ResourceCounterView::OnSetup(ResourceViewModel& viewModel) {
  UiNode* amountNode = amount.Get();
  if (auto* label = amountNode != nullptr ? amountNode->GetComponent<TextLabel>() : nullptr)
    Bind(std::make_unique<TruncatedTmpTextBinding>(viewModel.Amount(), *label));
  // The image check comes after the amount is bound, so returning early here costs only the icon.
  UiNode* iconNode = icon.Get();
  Image* image = iconNode != nullptr ? iconNode->GetComponent<Image>() : nullptr;
  if (image == nullptr) return;
  Engine* engine = Engine::Current();
  Assets* assets = engine != nullptr ? engine->GetService<Assets>() : nullptr;
  if (assets == nullptr) {
    // Without an engine (a tool building the HUD) the address is the best picture there is.
    image->SetSprite(viewModel.IconUrl());
    return;
  }
  Bind(std::make_unique<AddressImageBinding>(viewModel.IconUrl(), std::string(), *image, *assets));
}

}  // namespace burrow
