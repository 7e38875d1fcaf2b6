#pragma once
// A scrolling list: the quest drawer and long window lists. The content node moves inside the
// viewport (the scroll rect's own node unless another is set) when the player drags, along the
// enabled axes. Clamped movement keeps the content covering the viewport (content smaller than
// the viewport stays put). The normalised position is 0 when the content's left / bottom edge is
// at the viewport's and 1 when its right / top edge is (so 1 shows the top of a vertical list).
// No inertia: the content moves exactly with the finger. Pair the viewport with a RectMask2D so
// that content outside it is neither drawn nor tappable.

#include <glm/vec2.hpp>

#include "engine/ui/ui_component.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class UiNode;

enum class ScrollMovement { Unrestricted = 0, Clamped = 1 };

class ScrollRect final : public UiComponent {
 public:
  ScrollRect() = default;

  // Weak references: a destroyed content or viewport simply reads as none.
  UiNode* Content() const { return _content.Get(); }
  void SetContent(UiNode* content);
  UiNode* Viewport() const;
  void SetViewport(UiNode* viewport);

  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool enabled) { _horizontal = enabled; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool enabled) { _vertical = enabled; }
  ScrollMovement MovementType() const { return _movement; }
  void SetMovementType(ScrollMovement movement) { _movement = movement; }

  // Without content: (0, 0). Axes whose content fits the viewport read 0 or 1 (which side it sits).
  glm::vec2 NormalizedPosition() const;
  // Moves the content (whatever the axis switches say); values are clamped to 0..1 when Clamped.
  void SetNormalizedPosition(glm::vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);

  // A drag of `delta` canvas units: moves the content along the enabled axes (clamped when
  // Clamped). The canvas calls it while the player drags over the scroll rect.
  void ScrollBy(glm::vec2 delta);

 private:
  struct Bounds {
    UiRect view;
    UiRect content;  // grown to the viewport's size along axes where it is smaller
  };
  bool GetBounds(Bounds& bounds) const;
  // Moves the content by a canvas-unit offset, converted to its parent's local units.
  void MoveContent(glm::vec2 canvasDelta);
  void SetNormalizedAxis(int axis, float value);

  UiRef _content;
  UiRef _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  ScrollMovement _movement = ScrollMovement::Clamped;
};

}  // namespace burrow
