/*
 * Lines up a group's active children along one axis and aligns them on the other. Apply collects
 * the children that take part, then runs LayOutAxis for x and for y. Each run asks SizesOf for
 * minimum, preferred and flexible sizes, turns them into a slot per child, and writes the result
 * through PlaceAlongAxis. Positions are measured inward from the left or top edge until
 * PlaceAlongAxis converts them to anchored positions.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {
namespace {

// Clamp that prefers the lower bound when the bounds cross (a child's minimum beats the room).
float ClampPreferMin(float value, float low, float high) {
  // The lower bound is tested first, so crossed bounds return it: value 50 with low 90 and high 60
  // gives 90.
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// Pins a child to the group's upper-left corner along one axis, `pos` in from the leading edge.
void PlaceAlongAxis(RectTransform& transform, int axis, float pos, float size) {
  // Both anchors meet at one point, which makes sizeDelta the child's full size. They are set for
  // both axes even though only one axis is placed per call.
  transform.anchorMin = glm::vec2(0.0f, 1.0f);
  transform.anchorMax = glm::vec2(0.0f, 1.0f);
  transform.sizeDelta[axis] = size;
  // anchoredPosition locates the pivot, so the pivot's share of the size is added. With y up,
  // going down from the top is negative: pos 10, size 40 and pivot 0.5 give 30 on x and -30 on y.
  transform.anchoredPosition[axis] =
      axis == 0 ? pos + size * transform.pivot[axis] : -pos - size * (1.0f - transform.pivot[axis]);
}

}  // namespace

// Returns 0 for left or top, 0.5 for the middle and 1 for right or bottom. The enum counts row by
// row in threes, so MiddleRight (5) gives 5 % 3 = 2, hence 1.0 on x, and 5 / 3 = 1, hence 0.5 on
// y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int alignment = static_cast<int>(_childAlignment);
  return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

// Width 300, padding 10 left and 20 right, and 150 required leave a surplus of 120; centred, the
// start is 10 + 60 = 70. A negative surplus moves a centred or far-aligned start back past the
// leading padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding, float availableSpace) const {
  const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  const float surplus = availableSpace - (requiredSpaceWithoutPadding + padding);
  const float leading = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
  return leading + surplus * AlignmentOnAxis(axis);
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(const UiNode& child, int axis) const {
  ChildSizes sizes;
  if (!_childControl[axis]) {
    // Equal minimum and preferred sizes keep an uncontrolled child's slot from shrinking when room
    // is short.
    sizes.min = child.Transform().sizeDelta[axis];
    sizes.preferred = sizes.min;
  } else if (const auto* element = child.GetComponent<LayoutElement>();
             element != nullptr && element->Enabled()) {
    const float min = axis == 0 ? element->MinWidth() : element->MinHeight();
    const float preferred = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
    const float flexible = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
    // Unset sizes (-1) become 0 here, and the preferred size never falls below the minimum:
    // minimum 40 with preferred unset gives 40 for both.
    sizes.min = std::max(min, 0.0f);
    sizes.preferred = std::max(sizes.min, preferred);
    sizes.flexible = std::max(flexible, 0.0f);
  }
  // Also applies to uncontrolled children: their slot grows while their own size stays.
  if (_childForceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void LayoutGroup::LayOutAxis(int axis, const UiRect& rect, const std::vector<UiNode*>& children) const {
  const float size = rect.Size()[axis];
  const float alignment = AlignmentOnAxis(axis);
  const bool control = _childControl[axis];
  // True for y in a vertical group and for x in a horizontal one.
  const bool mainAxis = (axis == 1) == _vertical;

  if (!mainAxis) {
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float inner = size - padding;
    for (UiNode* child : children) {
      const ChildSizes sizes = SizesOf(*child, axis);
      // With size 100 and inner 80, a preferred size of 50 gives 50, a flexible child fills 80,
      // and a minimum of 90 gives 90, overflowing the padding.
      const float required = ClampPreferMin(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
      const float start = StartOffset(axis, required, size);
      RectTransform& transform = child->Transform();
      if (control) {
        PlaceAlongAxis(transform, axis, start, required);
      } else {
        const float own = transform.sizeDelta[axis];
        PlaceAlongAxis(transform, axis, start + (required - own) * alignment, own);
      }
    }
    return;
  }

  const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  // The empty case needs its own branch because size() - 1 is unsigned and would wrap around.
  const float gaps = children.empty() ? 0.0f : _spacing * static_cast<float>(children.size() - 1);
  float totalMin = padding + gaps;
  float totalPreferred = padding + gaps;
  float totalFlexible = 0.0f;
  for (const UiNode* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    totalMin += sizes.min;
    totalPreferred += sizes.preferred;
    totalFlexible += sizes.flexible;
  }
  totalPreferred = std::max(totalMin, totalPreferred);

  float pos = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
  float perFlexible = 0.0f;
  const float surplus = size - totalPreferred;
  if (surplus > 0.0f) {
    // Without flexible children the whole run shifts by the alignment. Otherwise they absorb the
    // surplus and the run starts at the leading padding.
    if (totalFlexible == 0.0f) {
      // Padding is taken off because StartOffset adds it back.
      pos = StartOffset(axis, totalPreferred - padding, size);
    } else {
      perFlexible = surplus / totalFlexible;
    }
  }
  float minToPreferred = 0.0f;
  // Guards the division when no child can shrink. Minimum total 100, preferred total 200 and size
  // 150 give 0.5, so a child ranging from 20 to 60 gets 40. Below the minimum total the factor
  // stays 0 and the run overflows.
  if (totalMin != totalPreferred) {
    minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  }

  for (UiNode* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    // Flexible shares only count once preferred sizes fit: a surplus of 60 over weights 1 and 2
    // adds 20 and 40.
    const float childSize =
        sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
    RectTransform& transform = child->Transform();
    if (control) {
      PlaceAlongAxis(transform, axis, pos, childSize);
    } else {
      const float own = transform.sizeDelta[axis];
      PlaceAlongAxis(transform, axis, pos + (childSize - own) * alignment, own);
    }
    // Advances by the slot, not the child's own size, so an uncontrolled child in a wide slot
    // still keeps its neighbours apart.
    pos += childSize + _spacing;
  }
}

void LayoutGroup::Apply() {
  UiNode& node = Node();
  // Kept between passes: the canvas lays out every group each frame, and a fresh list each time
  // would allocate per group per frame.
  std::vector<UiNode*>& children = _laidOut;
  children.clear();
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    UiNode& child = node.Child(i);
    if (!child.ActiveSelf()) continue;
    const auto* element = child.GetComponent<LayoutElement>();
    if (element != nullptr && element->Enabled() && element->IgnoreLayout()) continue;
    children.push_back(&child);
  }
  if (_reverseArrangement) std::reverse(children.begin(), children.end());
  const UiRect rect = node.LocalRect();
  LayOutAxis(0, rect, children);
  LayOutAxis(1, rect, children);
}

}  // namespace burrow
