#pragma once
// Keeps one UI rectangle (a header, a bottom bar, a window frame) inside the safe area: a stretched
// rectangle shrinks by the margins on its stretched axes and shifts so that it stays placed the same
// way between them; a rectangle pinned to a point moves away from the edges its anchor sits on.

#include "engine/ui/ui_ref.hpp"
#include "game/ui/abstract_safe_area_handler.hpp"

namespace burrow {

struct RectTransform;

class SafeAreaRectTransformBounder : public AbstractSafeAreaHandler {
 public:
  // `node`: the UI rectangle to move and resize.
  explicit SafeAreaRectTransformBounder(UiRef node) : AbstractSafeAreaHandler(node) {}

  void ApplyMaskedSafeArea(const UiRectOffset& maskedSafeArea) override;

  // What ApplyMaskedSafeArea does to the rectangle (its anchored position and size delta).
  static void Bound(RectTransform& rect, const UiRectOffset& maskedSafeArea);
};

}  // namespace burrow
