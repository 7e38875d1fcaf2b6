/*
 * Scrolls by moving the content node's anchoredPosition; no separate scroll offset is stored.
 * GetBounds measures viewport and content in canvas units, NormalizedPosition derives its fraction
 * from them, and the setters and ScrollBy turn a request into a canvas offset. MoveContent then
 * converts that offset to the units of the content's parent.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_node.hpp"

namespace burrow {
namespace {

constexpr float kEdgeTolerance = 0.001f;

bool NearlyEqual(float a, float b) {
  // The tolerance is relative for large values and absolute below 1, so canvas sizes in the
  // thousands still compare equal after rounding.
  return std::fabs(a - b) <= 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

}  // namespace

void ScrollRect::SetContent(UiNode* content) {
  _content = content != nullptr ? content->Ref() : UiRef{};
}

UiNode* ScrollRect::Viewport() const {
  UiNode* viewport = _viewport.Get();
  return viewport != nullptr ? viewport : &Node();
}

void ScrollRect::SetViewport(UiNode* viewport) {
  _viewport = viewport != nullptr ? viewport->Ref() : UiRef{};
}

bool ScrollRect::GetBounds(Bounds& bounds) const {
  const UiNode* content = Content();
  if (content == nullptr) return false;
  bounds.view = Viewport()->CanvasRect();
  bounds.content = content->CanvasRect();
  // Content smaller than the view behaves as if it were as large, grown around its pivot.
  const glm::vec2 pivot = content->Transform().pivot;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = bounds.view.Size()[axis] - bounds.content.Size()[axis];
    if (excess <= 0.0f) continue;
    // Keeps the pivot point fixed while growing. With a view of 0 to 100, content at 40 to 100 and
    // pivot 1, the excess is 40 and the centre moves from 70 to 50, giving 0 to 100.
    const float center = bounds.content.Center()[axis] - excess * (pivot[axis] - 0.5f);
    const float half = bounds.view.Size()[axis] * 0.5f;
    bounds.content.min[axis] = center - half;
    bounds.content.max[axis] = center + half;
  }
  return true;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  Bounds bounds;
  if (!GetBounds(bounds)) return glm::vec2(0.0f);
  glm::vec2 position(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = bounds.content.Size()[axis];
    const float viewSize = bounds.view.Size()[axis];
    // Also avoids dividing by a hidden length of zero or nearly zero.
    if (contentSize <= viewSize || NearlyEqual(contentSize, viewSize)) {
      position[axis] = bounds.view.min[axis] > bounds.content.min[axis] ? 1.0f : 0.0f;
    } else {
      position[axis] = (bounds.view.min[axis] - bounds.content.min[axis]) / (contentSize - viewSize);
    }
  }
  return position;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  Bounds bounds;
  // NaN is rejected early, as clamping would let it through into the content's position.
  if (!GetBounds(bounds) || std::isnan(value)) return;
  if (_movement == ScrollMovement::Clamped) value = std::clamp(value, 0.0f, 1.0f);
  const float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
  // Content 300 long in a view of 100 hides 200, so value 0.25 puts the content's minimum 50 below
  // the view's. When nothing is hidden, any finite value just lines the two up.
  const float wantedMin = bounds.view.min[axis] - value * hidden;
  glm::vec2 delta(0.0f);
  delta[axis] = wantedMin - bounds.content.min[axis];
  MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedAxis(1, value);
}

void ScrollRect::ScrollBy(glm::vec2 delta) {
  Bounds bounds;
  if (!GetBounds(bounds)) return;
  if (!_horizontal) delta.x = 0.0f;
  if (!_vertical) delta.y = 0.0f;
  if (std::isnan(delta.x) || std::isnan(delta.y)) return;
  if (_movement == ScrollMovement::Clamped) {
    for (int axis = 0; axis < 2; ++axis) {
      // Tests where the edges would land, then pulls the drag back by the gap. With view minimum 0
      // and content minimum -20, a drag of 50 would land at 30, so it is cut to 20.
      const float min = bounds.content.min[axis] + delta[axis];
      const float max = bounds.content.max[axis] + delta[axis];
      const float towardMin = bounds.view.min[axis] - min;  // < 0: a gap opened at the leading edge
      const float towardMax = bounds.view.max[axis] - max;  // > 0: a gap opened at the trailing edge
      if (towardMin < -kEdgeTolerance) {
        delta[axis] += towardMin;
      } else if (towardMax > kEdgeTolerance) {
        delta[axis] += towardMax;
      }
    }
  }
  MoveContent(delta);
}

void ScrollRect::MoveContent(glm::vec2 canvasDelta) {
  UiNode* content = Content();
  if (content == nullptr || content->Parent() == nullptr) return;
  const glm::vec2 scale = content->Parent()->Placement().transform.scale;
  glm::vec2& position = content->Transform().anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    // anchoredPosition is in the parent's units: at scale 2, a canvas move of 10 adds 5. An axis
    // with zero scale is skipped, as no local move could show there.
    if (scale[axis] != 0.0f) position[axis] += canvasDelta[axis] / scale[axis];
  }
}

}  // namespace burrow
