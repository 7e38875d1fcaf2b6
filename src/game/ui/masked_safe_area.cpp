#include "game/ui/masked_safe_area.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace burrow {
namespace {

// A margin that is a whole number of units must not grow by one because of float noise in the
// division (1080 px at a scale of 1080/1280 is 1280, not 1280.0001): up to a thousandth of a unit
// past a whole number is taken as that number.
constexpr double kRoundingSlack = 1e-3;
// Far beyond any screen, and well inside int32_t, whatever scale factor a canvas reports.
constexpr double kMaxMargin = 1e6;

int32_t CanvasUnits(double pixels, double scaleFactor) {
  if (!(pixels > 0.0) || !(scaleFactor > 0.0) || !std::isfinite(pixels)) return 0;
  return static_cast<int32_t>(std::min(kMaxMargin, std::ceil(pixels / scaleFactor - kRoundingSlack)));
}

}  // namespace

UiRectOffset MaskedSafeArea(const ScreenRect& safeArea, glm::vec2 screenSize, float scaleFactor,
                            PaddingMode mode) {
  const double s = scaleFactor;
  UiRectOffset margins;
  if (HasFlag(mode, PaddingMode::Left)) margins.left = CanvasUnits(safeArea.x, s);
  if (HasFlag(mode, PaddingMode::Bottom)) margins.bottom = CanvasUnits(safeArea.y, s);
  if (HasFlag(mode, PaddingMode::Right)) {
    margins.right = CanvasUnits(double(screenSize.x) - (double(safeArea.width) + safeArea.x), s);
  }
  if (HasFlag(mode, PaddingMode::Top)) {
    margins.top = CanvasUnits(double(screenSize.y) - (double(safeArea.height) + safeArea.y), s);
  }
  return margins;
}

}  // namespace burrow
