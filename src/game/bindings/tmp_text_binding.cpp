/*
 * Copies a string, bound or fixed, to a label through a reference that is looked up again on each
 * update, so a label that is gone is skipped.
 */
#include "game/bindings/tmp_text_binding.hpp"

#include <utility>

namespace burrow {

TmpTextBinding::TmpTextBinding(IObservableValue<std::string>& text, TextLabel& label)
    : BaseValueBinding(text), _label(label) {}

TmpTextBinding::TmpTextBinding(std::string text, TextLabel& label)
    : BaseValueBinding(std::move(text)), _label(label) {}

void TmpTextBinding::OnUpdate(const std::string& value) {
  TextLabel* label = _label.Get();
  if (label != nullptr && label->Text() != value) label->SetText(value);
}

}  // namespace burrow
