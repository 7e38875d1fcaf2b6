/*
 * Passes a boolean, bound or fixed, on to the SetActive of its target. Each constructor sets just
 * one of the two references, so OnUpdate can try both and reach the one target it was given.
 */
#include "game/bindings/set_active_binding.hpp"

#include "engine/ui/ui_node.hpp"

namespace burrow {

SetActiveBinding::SetActiveBinding(IObservableValue<bool>& value, GameObject& target, bool isInverted)
    : BaseValueBinding(value), _object(&target), _isInverted(isInverted) {}

SetActiveBinding::SetActiveBinding(bool value, GameObject& target, bool isInverted)
    : BaseValueBinding(value), _object(&target), _isInverted(isInverted) {}

SetActiveBinding::SetActiveBinding(IObservableValue<bool>& value, UiNode& target, bool isInverted)
    : BaseValueBinding(value), _node(target.Ref()), _isInverted(isInverted) {}

SetActiveBinding::SetActiveBinding(bool value, UiNode& target, bool isInverted)
    : BaseValueBinding(value), _node(target.Ref()), _isInverted(isInverted) {}

void SetActiveBinding::OnUpdate(const bool& value) {
  // Works as an exclusive or: true with _isInverted false shows the target, and true with it set
  // hides it.
  const bool show = value != _isInverted;
  if (GameObject* object = _object.Get()) object->SetActive(show);
  if (UiNode* node = _node.Get()) node->SetActive(show);
}

}  // namespace burrow
