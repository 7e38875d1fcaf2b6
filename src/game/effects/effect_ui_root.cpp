/*
 * Gives an effect object a widget tree that lives under a HUD node rather than under the object
 * itself. AttachTo makes or moves that tree, and the lifecycle methods carry the object's
 * enabling, disabling and destruction over to it.
 */
#include "game/effects/effect_ui_root.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {

UiNode& EffectUiRoot::AttachTo(UiNode& parent) {
  if (UiNode* root = _root.Get()) {
    if (root->Parent() != &parent) root->SetParent(parent);
    return *root;
  }
  UiNode& root = parent.CreateChild(gameObject().name());
  RectTransform& rect = root.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {0.0f, 0.0f};
  // OnEnable may have run before there was a root to show, so the current state is copied here.
  root.SetActive(isActiveAndEnabled());
  // Stored before the builder runs, so Root() already answers while the widgets are being made.
  _root = root.Ref();
  if (_builder) _builder(root);
  return root;
}

void EffectUiRoot::OnEnable() {
  if (UiNode* root = _root.Get()) root->SetActive(true);
}

void EffectUiRoot::OnDisable() {
  if (UiNode* root = _root.Get()) root->SetActive(false);
}

void EffectUiRoot::OnDestroy() {
  // The HUD layer's own teardown may have marked the root already; it is not destroyed twice.
  if (UiNode* root = _root.Get(); root != nullptr && !root->IsPendingDestroy()) root->Destroy();
}

}  // namespace burrow
