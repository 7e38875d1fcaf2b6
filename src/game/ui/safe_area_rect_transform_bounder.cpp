#include "game/ui/safe_area_rect_transform_bounder.hpp"

#include "engine/math/mathf.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {
namespace {

struct AxisBound {
  float shift = 0.0f;
  float size = 0.0f;
};

// One axis: `low` / `high` are the margins at the axis's lower and upper edges (left and right, or
// bottom and top). A rectangle pinned to a point moves off both edges in proportion to where its
// anchor lies; a stretched one loses both margins and moves by its pivot's share of them.
AxisBound BoundAxis(float anchorMin, float anchorMax, float pivot, float size, float low, float high) {
  AxisBound bound{(1.0f - anchorMin) * low, size};
  if (Mathf::Approximately(anchorMin, anchorMax)) {
    bound.shift -= anchorMax * high;
  } else {
    bound.shift = bound.shift * (1.0f - pivot) - anchorMax * high * pivot;
    bound.size -= low + high;
  }
  return bound;
}

}  // namespace

void SafeAreaRectTransformBounder::Bound(RectTransform& rect, const UiRectOffset& maskedSafeArea) {
  const AxisBound x =
      BoundAxis(rect.anchorMin.x, rect.anchorMax.x, rect.pivot.x, rect.sizeDelta.x,
                static_cast<float>(maskedSafeArea.left), static_cast<float>(maskedSafeArea.right));
  const AxisBound y =
      BoundAxis(rect.anchorMin.y, rect.anchorMax.y, rect.pivot.y, rect.sizeDelta.y,
                static_cast<float>(maskedSafeArea.bottom), static_cast<float>(maskedSafeArea.top));
  rect.anchoredPosition += glm::vec2(x.shift, y.shift);
  rect.sizeDelta = {x.size, y.size};
}

void SafeAreaRectTransformBounder::ApplyMaskedSafeArea(const UiRectOffset& maskedSafeArea) {
  if (UiNode* node = Node()) Bound(node->Transform(), maskedSafeArea);
}

}  // namespace burrow
