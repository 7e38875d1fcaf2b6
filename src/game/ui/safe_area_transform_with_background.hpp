#pragma once
// A safe-area rectangle (the level header) that also paints the margins it gave up: after bounding
// the rectangle, each edge with a margin gets a plain colour bar under the rectangle's parent, as
// wide as the parent and as deep as the margin, so the strip beside a notch reads as part of the
// device rather than as a hole in the UI. Bars are made on first use and kept for later calls.

#include <array>

#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/ui/safe_area_rect_transform_bounder.hpp"

namespace burrow {

class SafeAreaTransformWithBackground final : public SafeAreaRectTransformBounder {
 public:
  explicit SafeAreaTransformWithBackground(UiRef node) : SafeAreaRectTransformBounder(node) {}

  // Scene values: each bar's colour.
  UiColor _topBackgroundColor = kUiBlack;
  UiColor _bottomBackgroundColor = kUiBlack;
  UiColor _leftBackgroundColor = kUiBlack;
  UiColor _rightBackgroundColor = kUiBlack;

  void ApplyMaskedSafeArea(const UiRectOffset& maskedSafeArea) override;

  // The bar of one edge ("Top Background", ...), or nullptr while it has none.
  UiNode* Background(UiEdge edge) const;

 private:
  void PlaceBar(UiEdge edge, int32_t margin);

  std::array<UiRef, 4> _backgrounds;  // indexed by UiEdge
};

}  // namespace burrow
