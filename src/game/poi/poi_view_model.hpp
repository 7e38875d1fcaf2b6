#pragma once
// What one point-of-interest arrow shows: the distance to its target, whether its label is seen
// from the other side (the arrow points left), how opaque it is, its icon and its tint. A hidden
// arrow keeps its fade alpha, so showing it again restores the fade at once.

#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class POIViewModel final : public BaseViewModel<POIViewModel> {
 public:
  // `icon` is a sprite address; none for an arrow without icon (quest givers).
  POIViewModel(std::optional<std::string> icon, const glm::vec4& color);

  IObservableValue<std::string>& DistanceString() { return _distanceString; }
  IObservableValue<bool>& TextFlipped() { return _textFlipped; }
  IObservableValue<float>& AlphaValue() { return _alphaValue; }
  const std::optional<std::string>& Icon() const { return _icon; }
  bool HasIcon() const { return _icon.has_value(); }
  const glm::vec4& Color() const { return _color; }
  float RawAlpha() const { return _rawAlpha; }
  bool Visible() const { return _visible; }

  void SetDistanceString(std::string text) { _distanceString.Setup(std::move(text)); }
  void SetTextFlipped(bool flipped) { _textFlipped.Setup(flipped); }
  // Stores the fade alpha; published as is while visible, as 0 while hidden.
  void SetAlpha(float alpha);
  void SetVisible(bool visible);

 private:
  void PublishAlpha() { _alphaValue.Setup(_visible ? _rawAlpha : 0.0f); }

  ObservableValue<std::string> _distanceString{"NaN"};
  ObservableValue<bool> _textFlipped{false};
  ObservableValue<float> _alphaValue{1.0f};
  std::optional<std::string> _icon;
  glm::vec4 _color;
  float _rawAlpha = 1.0f;
  bool _visible = true;
};

}  // namespace burrow
