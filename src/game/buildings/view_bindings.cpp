/*
 * Builds the bindings shared by the building views. Each helper first resolves its widget or node
 * and returns null when there is none, so callers must check the result before binding it.
 * Pictures also need the assets service, looked up through the current engine on each call.
 */
#include "game/buildings/view_bindings.hpp"

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"
#include "game/buildings/ui_widgets.hpp"

namespace burrow::ViewBindings {
namespace {

Assets* CurrentAssets() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->GetService<Assets>() : nullptr;
}

}  // namespace

std::unique_ptr<ILifecycleBinding> Text(IObservableValue<std::string>& text, const UiRef& label) {
  TextLabel* widget = WidgetOf<TextLabel>(label);
  if (widget == nullptr) return nullptr;
  return std::make_unique<TmpTextBinding>(text, *widget);
}

std::unique_ptr<ILifecycleBinding> Picture(IObservableValue<std::string>& address, const UiRef& image) {
  Image* widget = WidgetOf<Image>(image);
  if (widget == nullptr) return nullptr;
  Assets* assets = CurrentAssets();
  if (assets == nullptr) {
    // Only the current value is written: with no binding returned, later changes of the address
    // are not followed.
    widget->SetSprite(address.Value());
    return nullptr;
  }
  // The image's own picture stands in until (and unless) the address resolves.
  return std::make_unique<AddressImageBinding>(address, std::string(widget->Sprite()), *widget, *assets);
}

// The fixed-address variant: same steps, but there is no observable behind the picture.
std::unique_ptr<ILifecycleBinding> Picture(const std::string& address, const UiRef& image) {
  Image* widget = WidgetOf<Image>(image);
  if (widget == nullptr) return nullptr;
  Assets* assets = CurrentAssets();
  if (assets == nullptr) {
    widget->SetSprite(address);
    return nullptr;
  }
  return std::make_unique<AddressImageBinding>(address, std::string(widget->Sprite()), *widget, *assets);
}

std::unique_ptr<ILifecycleBinding> Shown(IObservableValue<bool>& value, const UiRef& target,
                                         bool isInverted) {
  // Works on the node itself rather than a widget, so any kind of object can be shown or hidden.
  UiNode* node = target.Get();
  if (node == nullptr) return nullptr;
  return std::make_unique<SetActiveBinding>(value, *node, isInverted);
}

}  // namespace burrow::ViewBindings
