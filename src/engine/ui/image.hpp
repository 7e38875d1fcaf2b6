#pragma once
// A picture on a UI node: icons, bars, hearts, window backgrounds. The picture is named by its
// sprite address (empty: a plain rectangle in the colour). A filled image shows only the part
// given by its fill amount — health hearts, progress rings, the cargo bar.

#include <string>
#include <string_view>

#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_component.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace burrow {

enum class ImageType { Simple = 0, Filled = 1 };

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

// Where a fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
// Radial360: Bottom 0, Right 1, Top 2, Left 3. Out-of-range values read as 0.
using FillOrigin = int;

// The visible sector of a radial fill: angles in radians, counter-clockwise from +x (y up);
// a negative sweep runs clockwise.
struct RadialFill {
  float startAngle = 0.0f;
  float sweep = 0.0f;
};

class Image final : public UiComponent {
 public:
  Image() = default;
  explicit Image(std::string_view sprite) : _sprite(sprite) {}

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string_view address) { _sprite = address; }
  const UiColor& Color() const { return _color; }
  void SetColor(const UiColor& color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = ClampUnit(alpha); }

  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod Method() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  FillOrigin Origin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  // 0..1; values outside are clamped and NaN reads as 0.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = ClampUnit(amount); }

  // How many of the picture's pixels one canvas unit holds, relative to its own density (1). Edge
  // pictures such as the screen vignette get a thinner border from a higher multiplier. Positive and
  // finite; anything else is refused with a warning and the current value kept.
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  bool SetPixelsPerUnitMultiplier(float multiplier);

  // Images catch taps by default (a window background blocks the HUD behind it).
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

  // The part of `rect` that a horizontal or vertical fill shows; the whole rectangle for simple
  // and radial images.
  UiRect FilledRect(const UiRect& rect) const;
  // The visible sector of a radial fill (a full turn for simple images and linear fills).
  RadialFill RadialSweep() const;

 private:
  std::string _sprite;
  UiColor _color = kUiWhite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = 0;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
  float _pixelsPerUnitMultiplier = 1.0f;
  bool _raycastTarget = true;
};

}  // namespace burrow
