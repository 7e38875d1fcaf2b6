#pragma once
// The UI node under which the scene object's children put their widgets: a window made under the
// windows controller finds it in its parents and builds its UI there. Unset, it takes the windows
// layer of a SceneCanvas on the same object when it wakes.

#include "engine/scene/behaviour.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class UiNode;

class UiContainer final : public Behaviour {
 public:
  UiContainer() = default;
  explicit UiContainer(UiRef node) : _node(node) {}

  // Null when unset or gone.
  UiNode* Node() const { return _node.Get(); }
  void SetNode(UiRef node) { _node = node; }

 protected:
  void Awake() override;

 private:
  UiRef _node;
};

}  // namespace burrow
