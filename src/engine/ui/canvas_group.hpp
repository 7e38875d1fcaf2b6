#pragma once
// Fades and locks a whole UI subtree at once: the cargo view's semi-transparency, floating texts
// fading out, a window's content while it animates. Alphas multiply down the tree; any group that
// is not interactable makes the buttons under it non-interactable; any group that does not block
// raycasts lets taps pass through its subtree. A group that ignores parent groups starts afresh.
// Disabled groups have no effect. Alpha alone never lets taps through: only BlocksRaycasts does.

#include "engine/ui/ui_component.hpp"

namespace burrow {

class UiNode;

// The combined effect of the canvas groups that apply to one node.
struct UiGroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup final : public UiComponent {
 public:
  CanvasGroup() = default;
  explicit CanvasGroup(float alpha) { SetAlpha(alpha); }

  // 0..1; clamped, NaN reads as 0.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  // The state `node` gets from the groups on it and its ancestors.
  static UiGroupState Resolve(const UiNode& node);
  // The state of `node` given the state its parent has (for top-down walks).
  static UiGroupState Combine(const UiGroupState& inherited, const UiNode& node);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace burrow
