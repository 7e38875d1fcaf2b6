#pragma once
// A line (or block) of text on a UI node: the player's level, counters, window titles. The text
// may carry rich-text tags such as "<color=#00FF02>"; the app interprets them when it draws.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_component.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace burrow {

class TextLabel final : public UiComponent {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string_view text) : _text(text) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  // How many times SetText was called, equal text included: shows whether a label was touched.
  uint32_t TextWrites() const { return _textWrites; }

  // Canvas units; negative or NaN sizes read as 0.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  const UiColor& Color() const { return _color; }
  void SetColor(const UiColor& color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = ClampUnit(alpha); }
  UiAlignment Alignment() const { return _alignment; }
  void SetAlignment(UiAlignment alignment) { _alignment = alignment; }
  // Labels let taps through to what is behind them unless asked to catch them.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

 private:
  std::string _text;
  uint32_t _textWrites = 0;
  float _fontSize = 36.0f;
  UiColor _color = kUiWhite;
  UiAlignment _alignment = UiAlignment::MiddleCenter;
  bool _raycastTarget = false;
};

}  // namespace burrow
