#pragma once
// What a line and a trail share: a strip whose width and colour run from a start value to an end
// value along it (t = 0 at the start, 1 at the end), the width scaled by a multiplier.

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"

namespace burrow {

class RibbonRenderer : public Renderer {
 public:
  float startWidth() const { return _startWidth; }
  float endWidth() const { return _endWidth; }
  float widthMultiplier() const { return _widthMultiplier; }
  void setStartWidth(float width) { _startWidth = width; }
  void setEndWidth(float width) { _endWidth = width; }
  void setWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
  const Color& startColor() const { return _startColor; }
  const Color& endColor() const { return _endColor; }
  void setStartColor(const Color& color) { _startColor = color; }
  void setEndColor(const Color& color) { _endColor = color; }
  // Width and colour at t along the strip.
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

 protected:
  using Renderer::Renderer;
  // Half the widest the strip gets, for bounds.
  float HalfMaxWidth() const;

 private:
  float _startWidth = 1.0f;
  float _endWidth = 1.0f;
  float _widthMultiplier = 1.0f;
  Color _startColor = Colors::White;
  Color _endColor = Colors::White;
};

}  // namespace burrow
