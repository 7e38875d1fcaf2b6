/*
 * Fits the rectangle inside the safe area through the base class, then fills the strips it gave up
 * with coloured bars. The bars are siblings of the rectangle, not children, so they are laid out
 * against the parent's full area. ApplyMaskedSafeArea passes each margin to PlaceBar, which makes
 * a bar or reuses the one in _backgrounds.
 */
#include "game/ui/safe_area_transform_with_background.hpp"

#include <cstddef>

#include "engine/ui/image.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {
namespace {

struct BarShape {
  const char* name;
  glm::vec2 anchorMin;
  glm::vec2 anchorMax;
  glm::vec2 pivot;
  bool vertical;  // its margin is a height (top and bottom) rather than a width
};

BarShape ShapeOf(UiEdge edge) {
  switch (edge) {
    case UiEdge::Top:
      return {"Top Background", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, true};
    case UiEdge::Bottom:
      return {"Bottom Background", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, true};
    case UiEdge::Left:
      return {"Left Background", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, false};
    case UiEdge::Right:
      break;
  }
  // Right is answered after the switch so that control cannot run off the end without a shape.
  return {"Right Background", {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, false};
}

size_t IndexOf(UiEdge edge) {
  return static_cast<size_t>(edge);
}

}  // namespace

void SafeAreaTransformWithBackground::ApplyMaskedSafeArea(const UiRectOffset& maskedSafeArea) {
  SafeAreaRectTransformBounder::ApplyMaskedSafeArea(maskedSafeArea);
  PlaceBar(UiEdge::Top, maskedSafeArea.top);
  PlaceBar(UiEdge::Bottom, maskedSafeArea.bottom);
  PlaceBar(UiEdge::Left, maskedSafeArea.left);
  PlaceBar(UiEdge::Right, maskedSafeArea.right);
}

UiNode* SafeAreaTransformWithBackground::Background(UiEdge edge) const {
  return _backgrounds[IndexOf(edge)].Get();
}

// An existing bar gets its anchors, position and size set afresh, so repeated calls resize it
// instead of stacking copies.
void SafeAreaTransformWithBackground::PlaceBar(UiEdge edge, int32_t margin) {
  if (margin <= 0) return;
  UiNode* node = Node();
  // The root has no parent to lay bars out in; a node being destroyed takes no new children.
  if (node == nullptr || node->Parent() == nullptr || node->IsPendingDestroy()) return;
  UiNode& parent = *node->Parent();
  const BarShape shape = ShapeOf(edge);
  UiNode* bar = _backgrounds[IndexOf(edge)].Get();
  if (bar == nullptr) {
    bar = &parent.CreateChild(shape.name);
    // Listed left, right, top, bottom; UiEdge's values must run in that order, because IndexOf
    // uses them directly.
    const UiColor colors[] = {_leftBackgroundColor, _rightBackgroundColor, _topBackgroundColor,
                              _bottomBackgroundColor};
    bar->AddComponent<Image>().SetColor(colors[IndexOf(edge)]);
    _backgrounds[IndexOf(edge)] = bar->Ref();
  }
  RectTransform& rect = bar->Transform();
  rect.anchorMin = shape.anchorMin;
  rect.anchorMax = shape.anchorMax;
  rect.pivot = shape.pivot;
  rect.anchoredPosition = {0.0f, 0.0f};
  const float depth = static_cast<float>(margin);
  // A zero delta on the stretched axis means the parent's full length: a top margin of 40 gives
  // (0, 40), a left margin of 30 gives (30, 0).
  rect.sizeDelta = shape.vertical ? glm::vec2(0.0f, depth) : glm::vec2(depth, 0.0f);
}

}  // namespace burrow
