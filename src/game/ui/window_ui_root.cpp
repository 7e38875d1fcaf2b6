/*
 * Builds a window's widget tree on waking, shows and hides it along with the object, and destroys
 * it at the end. Every later step goes through _root, so a window that found no host simply does
 * nothing.
 */
#include "game/ui/window_ui_root.hpp"

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/ui/ui_container.hpp"

namespace burrow {

void WindowUiRoot::Awake() {
  // The search starts at the parent, so a UiContainer on the window's own object is not
  // considered.
  const Transform* parent = gameObject().transform().parent();
  UiContainer* container =
      parent != nullptr ? parent->gameObject().GetComponentInParent<UiContainer>() : nullptr;
  UiNode* host = container != nullptr ? container->Node() : nullptr;
  if (host == nullptr) {
    Debug::LogWarningF("{0}: WindowUiRoot has no UiContainer above it; the window shows nothing",
                       gameObject().name());
    return;
  }
  UiNode& root = host->CreateChild(gameObject().name());
  root.Transform().Stretch();
  // Stored before the builder runs, so Root() already answers while widgets are being made.
  _root = root.Ref();
  if (_builder) _builder(root);
}

void WindowUiRoot::OnEnable() {
  if (UiNode* root = _root.Get()) root->SetActive(true);
}

void WindowUiRoot::OnDisable() {
  if (UiNode* root = _root.Get()) root->SetActive(false);
}

void WindowUiRoot::OnDestroy() {
  DestroyWidgets();
}

void WindowUiRoot::DestroyWidgets() {
  // The pending check lets this run twice, early by request and again from OnDestroy.
  if (UiNode* root = _root.Get(); root != nullptr && !root->IsPendingDestroy()) root->Destroy();
}

}  // namespace burrow
