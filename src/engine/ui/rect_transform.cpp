/*
 * Converts between the anchor, pivot and size fields and the corners or rectangles they describe.
 * The setters rewrite sizeDelta and anchoredPosition together, since either one alone would move
 * both corners for a centred pivot.
 */
#include "engine/ui/rect_transform.hpp"

namespace burrow {

glm::vec2 RectTransform::OffsetMin() const {
  return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
  return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
  // With size 100, pivot 0.5 and position 0, moving the minimum from -50 to -30 gives size 80 and
  // position 10, so the maximum stays at 50.
  const glm::vec2 offset = value - OffsetMin();
  sizeDelta -= offset;
  anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  const glm::vec2 offset = value - OffsetMax();
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
}

void RectTransform::SetInsetAndSizeFromParentEdge(UiEdge edge, float inset, float size) {
  const int axis = (edge == UiEdge::Top || edge == UiEdge::Bottom) ? 1 : 0;
  const bool farEdge = edge == UiEdge::Top || edge == UiEdge::Right;
  const float anchor = farEdge ? 1.0f : 0.0f;
  anchorMin[axis] = anchor;
  anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // The far edges count inward as negative: inset 10, size 40 and pivot 0.5 give -30 from the
  // right edge, or +30 from the left.
  anchoredPosition[axis] = farEdge ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

glm::vec2 RectTransform::Size(glm::vec2 parentSize) const {
  return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
  const glm::vec2 parentSize = parentRect.Size();
  const glm::vec2 low = parentRect.min + anchorMin * parentSize;
  const glm::vec2 high = parentRect.min + anchorMax * parentSize;
  return low + (high - low) * pivot;
}

glm::vec2 RectTransform::PivotPosition(const UiRect& parentRect) const {
  return AnchorReference(parentRect) + anchoredPosition;
}

UiRect RectTransform::LocalRect(glm::vec2 parentSize) const {
  const glm::vec2 size = Size(parentSize);
  // The pivot is the origin: size 100 with pivot 0.25 spans -25 to 75.
  return UiRect{-pivot * size, (glm::vec2(1.0f) - pivot) * size};
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  sizeDelta = glm::vec2(0.0f);
  anchoredPosition = glm::vec2(0.0f);
}

}  // namespace burrow
