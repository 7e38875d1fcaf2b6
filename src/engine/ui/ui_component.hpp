#pragma once
// Base of everything attached to a UI node (labels, images, buttons, groups, and the game's own
// view components). A component is owned by its node and lives exactly as long as it.
// Lifecycle hooks, in the order a designer expects:
// - Awake() once, right after it was attached (Node() is valid from here on);
// - OnEnable() whenever it becomes enabled while its node is active in the hierarchy (also at
//   attach time), OnDisable() when either stops being true;
// - OnDestroy() once, when its node is really destroyed (after a last OnDisable()).
// Hooks may change the tree (activate, create, destroy nodes); destruction is always deferred.

namespace burrow {

class UiNode;

class UiComponent {
 public:
  virtual ~UiComponent() = default;
  UiComponent(const UiComponent&) = delete;
  UiComponent& operator=(const UiComponent&) = delete;

  UiNode& Node() const { return *_node; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its node active in the hierarchy: the state in which it takes part in layout,
  // drawing and hit tests.
  bool IsActiveAndEnabled() const;

 protected:
  UiComponent() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class UiNode;
  // Calls OnEnable / OnDisable when the effective state changed since the last call.
  void Refresh();
  void RunDestroyHooks();

  UiNode* _node = nullptr;
  bool _enabled = true;
  bool _live = false;       // OnEnable ran without a matching OnDisable yet
  bool _destroyed = false;  // OnDestroy ran; no more hooks
};

}  // namespace burrow
