#pragma once
// Shows a text on a label; the label is only written when its text differs, so an unchanged value
// costs nothing downstream.

#include <string>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

class TmpTextBinding final : public BaseValueBinding<std::string> {
 public:
  TmpTextBinding(IObservableValue<std::string>& text, TextLabel& label);
  TmpTextBinding(std::string text, TextLabel& label);

 protected:
  void OnUpdate(const std::string& value) override;

 private:
  UiWidgetRef<TextLabel> _label;
};

}  // namespace burrow
