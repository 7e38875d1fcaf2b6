#pragma once
// Where a UI node sits inside its parent's rectangle, with the meaning UI designers know:
// - anchorMin / anchorMax: fractions (0..1) of the parent's rectangle that the node's corners
//   follow; equal anchors pin the node to a point, different ones stretch it with the parent;
// - pivot: the fraction of the node's own rectangle it is positioned by, scaled around;
// - anchoredPosition: the pivot's offset in canvas units from the anchor reference point (the
//   point between the anchors chosen by the pivot);
// - sizeDelta: canvas units the node's size adds to the distance between its anchors (its size
//   when the anchors meet);
// - localScale: scales the node and everything under it around its pivot (x and y are used; a
//   negative value mirrors; nodes do not rotate).
// Plain data: change fields freely; the canvas reads them whenever it lays out, draws or hit-tests.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/ui_geometry.hpp"

namespace burrow {

struct RectTransform {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  glm::vec3 localScale{1.0f};

  // The node's lower-left / upper-right corners relative to their anchors (canvas units).
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  // Moves one corner, keeping the other corner where it is (so a fill bar's right end can be
  // pulled in by setting OffsetMax().x to minus the inset).
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  // Pins the node along one axis to a parent edge: `inset` canvas units from that edge, `size`
  // units long. Anchors on that axis move to the edge; the other axis is untouched.
  void SetInsetAndSizeFromParentEdge(UiEdge edge, float inset, float size);

  // Layout inside a parent whose local rectangle is `parentRect` (relative to the parent's pivot).
  glm::vec2 Size(glm::vec2 parentSize) const;
  glm::vec2 AnchorReference(const UiRect& parentRect) const;
  // The pivot's position in the parent's local space.
  glm::vec2 PivotPosition(const UiRect& parentRect) const;
  // The node's own rectangle relative to its pivot, before scaling.
  UiRect LocalRect(glm::vec2 parentSize) const;

  // Full-stretch placement: anchors (0,0)-(1,1), no size delta, no offset.
  void Stretch();
};

}  // namespace burrow
