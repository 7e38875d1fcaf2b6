/*
 * Stores label text and font size; a NaN size fails the comparison, giving 0.
 */
#include "engine/ui/text_label.hpp"

namespace burrow {

void TextLabel::SetText(std::string_view text) {
  ++_textWrites;
  _text = text;
}

void TextLabel::SetFontSize(float size) {
  _fontSize = size > 0.0f ? size : 0.0f;
}

}  // namespace burrow
