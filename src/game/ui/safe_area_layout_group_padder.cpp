/*
 * Keeps a layout group's children out of the screen's unsafe edges by widening the group's padding
 * with the margins it is given.
 */
#include "game/ui/safe_area_layout_group_padder.hpp"

#include "engine/log/debug.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {

void SafeAreaLayoutGroupPadder::SetLayoutGroup(const LayoutGroup& group) {
  _layoutGroup = group.Node().Ref();
}

LayoutGroup* SafeAreaLayoutGroupPadder::Group() const {
  // Looked up anew on each call through the node's reference, so a destroyed node gives null
  // instead of a stale pointer.
  const UiNode* node = _layoutGroup.Get();
  return node != nullptr ? node->GetComponent<LayoutGroup>() : nullptr;
}

void SafeAreaLayoutGroupPadder::ApplyMaskedSafeArea(const UiRectOffset& maskedSafeArea) {
  LayoutGroup* group = Group();
  if (group == nullptr) {
    Debug::LogError(
        "[SafeAreaLayoutGroupPadder]-This padder doesn't actually have a layout group to make use of! You "
        "should attach a group or delete this component.");
    return;
  }
  // The margins add to the padding already set: a left padding of 8 with a margin of 44 becomes
  // 52.
  UiRectOffset padding = group->Padding();
  padding.left += maskedSafeArea.left;
  padding.right += maskedSafeArea.right;
  padding.top += maskedSafeArea.top;
  padding.bottom += maskedSafeArea.bottom;
  group->SetPadding(padding);
  // Laid out now, so whatever reads the children this frame already sees them moved in.
  if (group->IsActiveAndEnabled()) group->Apply();
}

}  // namespace burrow
