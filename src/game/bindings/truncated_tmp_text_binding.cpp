/*
 * Formats an integer into a kept buffer and writes it to a label when the text differs.
 */
#include "game/bindings/truncated_tmp_text_binding.hpp"

#include "game/bindings/number_formatter.hpp"

namespace burrow {

TruncatedTmpTextBinding::TruncatedTmpTextBinding(IObservableValue<int32_t>& amount, TextLabel& label)
    : BaseValueBinding(amount), _label(label) {}

TruncatedTmpTextBinding::TruncatedTmpTextBinding(int32_t amount, TextLabel& label)
    : BaseValueBinding(amount), _label(label) {}

void TruncatedTmpTextBinding::OnUpdate(const int32_t& value) {
  TextLabel* label = _label.Get();
  if (label == nullptr) return;
  NumberFormatter::FormatNumber(_text, value, NameOfNumber::k_KILO, false, true);
  // Different amounts can shorten to the same text: 12310 and 12320 both read 12.3k, and the
  // second one does not touch the label.
  if (label->Text() != _text) label->SetText(_text);
}

}  // namespace burrow
