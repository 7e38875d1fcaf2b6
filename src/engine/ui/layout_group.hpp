#pragma once
// Rows and columns of UI children: resource counters in the header, hearts, list cells. A
// horizontal group lines its active children up left to right, a vertical one top to bottom,
// inside its own rectangle less the padding, `spacing` apart, the whole run placed by the child
// alignment. Children keep their own size unless the group controls it (then min / preferred /
// flexible sizes come from their LayoutElement, 0 when they have none); force-expand hands the
// space left over to the children. Placed children get anchors at the group's upper-left corner.
//
// The canvas lays out every enabled group in draw order in Canvas::UpdateLayout (before drawing
// and before each pointer event); Apply() places the children at once. Children that are
// inactive or whose LayoutElement ignores layout are left alone.

#include <vector>

#include "engine/ui/ui_component.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace burrow {

class UiNode;

class LayoutGroup : public UiComponent {
 public:
  const UiRectOffset& Padding() const { return _padding; }
  void SetPadding(const UiRectOffset& padding) { _padding = padding; }
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  UiAlignment ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(UiAlignment alignment) { _childAlignment = alignment; }
  bool ChildControlWidth() const { return _childControl[0]; }
  void SetChildControlWidth(bool control) { _childControl[0] = control; }
  bool ChildControlHeight() const { return _childControl[1]; }
  void SetChildControlHeight(bool control) { _childControl[1] = control; }
  bool ChildForceExpandWidth() const { return _childForceExpand[0]; }
  void SetChildForceExpandWidth(bool expand) { _childForceExpand[0] = expand; }
  bool ChildForceExpandHeight() const { return _childForceExpand[1]; }
  void SetChildForceExpandHeight(bool expand) { _childForceExpand[1] = expand; }
  // Lays the children out last to first.
  bool ReverseArrangement() const { return _reverseArrangement; }
  void SetReverseArrangement(bool reverse) { _reverseArrangement = reverse; }

  bool IsVertical() const { return _vertical; }
  // Places the children now (even when disabled: the caller asked for it).
  void Apply();

 protected:
  explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  struct ChildSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
  };
  ChildSizes SizesOf(const UiNode& child, int axis) const;
  void LayOutAxis(int axis, const UiRect& rect, const std::vector<UiNode*>& children) const;
  std::vector<UiNode*> _laidOut;  // scratch of Apply
  float StartOffset(int axis, float requiredSpaceWithoutPadding, float availableSpace) const;
  float AlignmentOnAxis(int axis) const;

  UiRectOffset _padding;
  float _spacing = 0.0f;
  UiAlignment _childAlignment = UiAlignment::UpperLeft;
  bool _childControl[2] = {false, false};
  bool _childForceExpand[2] = {false, false};
  bool _reverseArrangement = false;
  bool _vertical;
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace burrow
