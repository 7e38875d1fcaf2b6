/*
 * Holds an image's density check and works out which part of a filled image shows: FilledRect
 * trims the rectangle for linear fills, and RadialSweep gives the angles for radial ones.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/log/debug.hpp"

namespace burrow {

bool Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(multiplier > 0.0f) || !std::isfinite(multiplier)) {
    Debug::LogWarningF("UI: image '{0}' refuses pixel density multiplier {1}; it keeps {2}", _sprite,
                       multiplier, _pixelsPerUnitMultiplier);
    return false;
  }
  _pixelsPerUnitMultiplier = multiplier;
  return true;
}

UiRect Image::FilledRect(const UiRect& rect) const {
  if (_type != ImageType::Filled) return rect;
  UiRect filled = rect;
  const glm::vec2 size = rect.Size();
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      // For x from 100 to 300 and a fill of 0.25, origin 1 keeps 250 to 300 and any other value
      // keeps 100 to 150.
      if (_fillOrigin == 1) {
        filled.min.x = rect.max.x - size.x * _fillAmount;
      } else {
        filled.max.x = rect.min.x + size.x * _fillAmount;
      }
      break;
    case FillMethod::Vertical:
      if (_fillOrigin == 1) {
        filled.min.y = rect.max.y - size.y * _fillAmount;
      } else {
        filled.max.y = rect.min.y + size.y * _fillAmount;
      }
      break;
    case FillMethod::Radial360:
      break;
  }
  return filled;
}

RadialFill Image::RadialSweep() const {
  constexpr float kTurn = glm::two_pi<float>();
  if (_type != ImageType::Filled || _fillMethod != FillMethod::Radial360) return RadialFill{0.0f, kTurn};
  const int origin = (_fillOrigin >= 0 && _fillOrigin <= 3) ? _fillOrigin : 0;
  // Bottom, right, top, left.
  constexpr float kStarts[4] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
  const float sweep = kTurn * _fillAmount;
  // Angles grow counter-clockwise, so clockwise is negative: a quarter fill from the top starts at
  // π/2 and sweeps -π/2, ending at the right.
  return RadialFill{kStarts[origin], _fillClockwise ? -sweep : sweep};
}

}  // namespace burrow
