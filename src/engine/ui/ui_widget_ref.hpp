#pragma once
// A weak reference to one widget (a label, an image, a button): it gives the widget while its node
// exists and null once the node was freed. Widgets live exactly as long as their nodes, so the
// node's generational reference answers for the widget too.

#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

template <class T>
class UiWidgetRef {
 public:
  UiWidgetRef() = default;
  explicit UiWidgetRef(T& widget) : _node(widget.Node().Ref()), _widget(&widget) {}

  T* Get() const { return _node ? _widget : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  UiRef _node;
  T* _widget = nullptr;
};

// The widget of type T on the node `node` names, or null when the node is gone or has none: how
// views reach the widgets a prefab wired into their scene values.
template <class T>
T* WidgetOn(UiRef node) {
  UiNode* live = node.Get();
  return live != nullptr ? live->GetComponent<T>() : nullptr;
}

}  // namespace burrow
