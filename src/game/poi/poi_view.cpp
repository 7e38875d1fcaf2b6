/*
 * Connects an arrow's view model to its scene widgets. Setup applies the tint, then binds
 * distance, icon, flip and alpha, so later changes come in through the bindings. The tint must go
 * first, because ShowAlpha computes the arrow's colour from the _arrowColor that Tint stores.
 */
#include "game/poi/poi_view.hpp"

#include <memory>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"

namespace burrow {
namespace {

// Null covers both a missing node and a node without the component, so callers need only one
// check.
template <typename T>
T* WidgetOf(const UiRef& node) {
  UiNode* live = node.Get();
  return live != nullptr ? live->GetComponent<T>() : nullptr;
}

}  // namespace

void POIView::OnSetup(POIViewModel& viewModel) {
  Tint(viewModel);
  if (auto* label = WidgetOf<TextLabel>(distanceText)) {
    Bind(std::make_unique<TmpTextBinding>(viewModel.DistanceString(), *label));
  }
  if (UiNode* iconNode = icon.Get()) {
    Bind(std::make_unique<SetActiveBinding>(viewModel.HasIcon(), *iconNode));
    Engine* engine = Engine::Current();
    auto* image = iconNode->GetComponent<Image>();
    // HasIcon guards the dereference of Icon(), which is empty for arrows made without a sprite
    // address.
    if (viewModel.HasIcon() && image != nullptr && engine != nullptr) {
      Bind(std::make_unique<AddressImageBinding>(*viewModel.Icon(), std::string(), *image,
                                                 Assets::Get(*engine)));
    }
  }
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.TextFlipped(), [this](const bool& flipped) {
    // Only the stored scale changes here; no widget is touched.
    _labelScale = flipped ? kFlippedLabelScale : glm::vec3(1.0f);
  }));
  Bind(std::make_unique<ActionBinding<float>>(viewModel.AlphaValue(),
                                              [this](const float& alpha) { ShowAlpha(alpha); }));
  if (BillboardController* label = billboard.Get()) {
    label->Setup(transform());
    label->PresentHUD(true);
  }
}

void POIView::Tint(const POIViewModel& viewModel) {
  const glm::vec4& color = viewModel.Color();
  // Kept unfaded, since the material's own colour is overwritten by every fade.
  _arrowColor = color;
  if (auto* label = WidgetOf<TextLabel>(distanceText)) label->SetColor(color);
  if (auto* image = WidgetOf<Image>(icon)) image->SetColor(color);
  if (MeshRenderer* renderer = arrowRenderer.Get()) renderer->material().setColor(color);
}

void POIView::ShowAlpha(const float& alpha) {
  _shownAlpha = alpha;
  if (auto* group = WidgetOf<CanvasGroup>(fadingGroup)) group->SetAlpha(alpha);
  // The arrow is no widget: it fades with the label through its colour.
  if (MeshRenderer* renderer = arrowRenderer.Get()) {
    // Scales the stored tint rather than the current material colour, so fades don't compound: a
    // tint alpha of 0.8 at fade 0.5 gives 0.4, and fade 1 brings back 0.8.
    renderer->material().setColor({_arrowColor.r, _arrowColor.g, _arrowColor.b, _arrowColor.a * alpha});
  }
}

}  // namespace burrow
