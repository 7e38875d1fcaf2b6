/*
 * Links a scene object's enable, disable and destroy hooks to one UI node, held by weak reference
 * because the canvas may free it first.
 */
#include "engine/ui_runtime/ui_element.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {

UiElement::UiElement(UiNode& parent, std::string_view name) {
  UiNode& node = parent.CreateChild(name);
  // CreateChild returns an active node, so it is switched off until OnEnable.
  node.SetActive(false);
  _node = node.Ref();
}

UiNode* UiElement::ParentNode(const GameObject& object) {
  const auto* element = object.GetComponentInParent<UiElement>();
  return element != nullptr ? element->Node() : nullptr;
}

void UiElement::OnEnable() {
  if (UiNode* node = Node()) node->SetActive(true);
}

void UiElement::OnDisable() {
  if (UiNode* node = Node()) node->SetActive(false);
}

void UiElement::OnDestroy() {
  if (UiNode* node = Node()) node->Destroy();
}

}  // namespace burrow
