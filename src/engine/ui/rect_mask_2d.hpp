#pragma once
// Clips the node's descendants to the node's rectangle: what lies outside is neither drawn (the
// app reads the clip rectangle of each visual) nor tappable. Scroll viewports carry one.

#include "engine/ui/ui_component.hpp"

namespace burrow {

class RectMask2D final : public UiComponent {
 public:
  RectMask2D() = default;
};

}  // namespace burrow
