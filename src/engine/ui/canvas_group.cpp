/*
 * Folds the enabled canvas groups on a node into the state passed down from its parent; Resolve
 * builds that state for a single node outside a walk.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {

void CanvasGroup::SetAlpha(float alpha) {
  _alpha = ClampUnit(alpha);
}

UiGroupState CanvasGroup::Combine(const UiGroupState& inherited, const UiNode& node) {
  UiGroupState state = inherited;
  if (!node.Holds(UiNode::WidgetKind::CanvasGroup)) return state;
  bool hasGroup = false;
  // Resets happen in a pass of their own, so component order doesn't matter: with 0.5 inherited,
  // groups of 0.8 and 0.5, either ignoring parents, give 0.4.
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&node.ComponentAt(i));
    if (group == nullptr || !group->Enabled()) continue;
    if (group->_ignoreParentGroups) state = UiGroupState{};
    hasGroup = true;
  }
  if (!hasGroup) return state;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&node.ComponentAt(i));
    if (group == nullptr || !group->Enabled()) continue;
    state.alpha *= group->_alpha;
    state.interactable = state.interactable && group->_interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
  }
  return state;
}

UiGroupState CanvasGroup::Resolve(const UiNode& node) {
  // Recursing to the root first applies groups top down, so an ignoring group drops only what lies
  // above it.
  const UiGroupState inherited = node.Parent() != nullptr ? Resolve(*node.Parent()) : UiGroupState{};
  return Combine(inherited, node);
}

}  // namespace burrow
