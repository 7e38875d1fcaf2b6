/*
 * Turns changes in the enabled flag and node activity into paired OnEnable and OnDisable calls.
 */
#include "engine/ui/ui_component.hpp"

#include "engine/ui/ui_node.hpp"

namespace burrow {

void UiComponent::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  Refresh();
}

bool UiComponent::IsActiveAndEnabled() const {
  return _enabled && _node != nullptr && _node->ActiveInHierarchy();
}

void UiComponent::Refresh() {
  const bool live = !_destroyed && IsActiveAndEnabled();
  if (live == _live) return;
  // Recorded before the hook runs, so a nested Refresh from inside it does not repeat the same
  // call.
  _live = live;
  if (live) {
    OnEnable();
  } else {
    OnDisable();
  }
}

void UiComponent::RunDestroyHooks() {
  if (_destroyed) return;
  if (_live) {
    _live = false;
    OnDisable();
  }
  _destroyed = true;
  OnDestroy();
}

}  // namespace burrow
