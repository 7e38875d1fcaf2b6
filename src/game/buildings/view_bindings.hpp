#pragma once
// The bindings the building views share: a text on a label, a picture by address, an object shown
// after a flag. Each leaves its part out when the widget is missing, so a template short of one
// still shows the rest.

#include <memory>
#include <string>

#include "engine/ui/ui_ref.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class ILifecycleBinding;

namespace ViewBindings {

// Null when `label` holds no text label.
std::unique_ptr<ILifecycleBinding> Text(IObservableValue<std::string>& text, const UiRef& label);
// Null when `image` holds no image. Without the assets service (no engine) the address is set as
// the sprite directly.
std::unique_ptr<ILifecycleBinding> Picture(IObservableValue<std::string>& address, const UiRef& image);
std::unique_ptr<ILifecycleBinding> Picture(const std::string& address, const UiRef& image);
// Null when `target` is gone.
std::unique_ptr<ILifecycleBinding> Shown(IObservableValue<bool>& value, const UiRef& target,
                                         bool isInverted = false);

}  // namespace ViewBindings
}  // namespace burrow
