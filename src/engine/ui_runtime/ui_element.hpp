#pragma once
// The UI of one scene object: it owns one subtree of a canvas (its root node), shown while the
// object is active and the element enabled, and destroyed with the object. Views and HUD pieces sit
// on such objects, so hiding or destroying the object hides or destroys its widgets with it; a
// child object's element usually hangs its node under its parent's element (see ParentNode).

#include <string_view>

#include "engine/scene/behaviour.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class UiNode;

class UiElement final : public Behaviour {
 public:
  // A new node named `name`, last child of `parent` (a canvas layer or another element's node). It
  // stays hidden until the element goes live.
  UiElement(UiNode& parent, std::string_view name);

  // The subtree's root; null once it was freed (its canvas went first).
  UiNode* Node() const { return _node.Get(); }
  UiRef NodeRef() const { return _node; }

  // The node of the nearest element on `object` or its ancestors, null when there is none: where a
  // child object's element puts its own node.
  static UiNode* ParentNode(const GameObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  UiRef _node;
};

}  // namespace burrow
