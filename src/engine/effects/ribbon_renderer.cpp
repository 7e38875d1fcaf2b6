/*
 * Blends a strip's width and colour between its two ends.
 */
#include "engine/effects/ribbon_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace burrow {

float RibbonRenderer::WidthAt(float t) const {
  return Mathf::Lerp(_startWidth, _endWidth, t) * _widthMultiplier;
}

Color RibbonRenderer::ColorAt(float t) const {
  const float k = Mathf::Clamp01(t);
  return _startColor + (_endColor - _startColor) * k;
}

// The width runs linearly, so its extreme is at one of the ends; the absolute value covers
// negative widths.
float RibbonRenderer::HalfMaxWidth() const {
  return std::max(std::abs(WidthAt(0.0f)), std::abs(WidthAt(1.0f))) * 0.5f;
}

}  // namespace burrow
