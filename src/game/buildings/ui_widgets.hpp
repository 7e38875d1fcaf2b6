#pragma once
// Reaches the widget a view's scene value names: the component of that kind on the node, or null
// when the node is gone or holds none (a view then leaves that part out).

#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

template <typename TWidget>
TWidget* WidgetOf(const UiRef& node) {
  UiNode* live = node.Get();
  return live != nullptr ? live->GetComponent<TWidget>() : nullptr;
}

}  // namespace burrow
