/*
 * Writes a number of seconds to a label as short text. Both static overloads end in the same
 * formatter call; OnUpdate uses the one that fills _text, which keeps its buffer between updates.
 */
#include "game/bindings/truncated_time_tmp_text_binding.hpp"

#include "game/bindings/abbreviated_time_formatter.hpp"

namespace burrow {

TruncatedTimeTmpTextBinding::TruncatedTimeTmpTextBinding(IObservableValue<float>& seconds, TextLabel& label)
    : BaseValueBinding(seconds), _label(label) {}

std::string TruncatedTimeTmpTextBinding::FormatAbbreviatedTimeSpanFromSeconds(int64_t totalSeconds,
                                                                              bool shorten, int unitSize) {
  std::string text;
  FormatAbbreviatedTimeSpanFromSeconds(text, totalSeconds, shorten, unitSize);
  return text;
}

void TruncatedTimeTmpTextBinding::FormatAbbreviatedTimeSpanFromSeconds(std::string& out, int64_t totalSeconds,
                                                                       bool shorten, int unitSize) {
  AbbreviatedTimeFormatter::Format(out, totalSeconds, shorten, unitSize, false);
}

void TruncatedTimeTmpTextBinding::OnUpdate(const float& value) {
  TextLabel* label = _label.Get();
  if (label == nullptr) return;
  // The float becomes whole seconds before it is formatted, so 45.8 followed by 45.2 gives "45s"
  // twice and the comparison below leaves the label alone.
  FormatAbbreviatedTimeSpanFromSeconds(_text, AbbreviatedTimeFormatter::WholeSeconds(value), true, 0);
  if (label->Text() != _text) label->SetText(_text);
}

}  // namespace burrow
