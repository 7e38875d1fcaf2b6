#pragma once
// Runs an action when the button on a UI node is clicked, while the binding is enabled. A node that
// is gone (or holds no button) leaves the binding idle.

#include <functional>
#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/entities/i_lifecycle_binding.hpp"

namespace burrow {

class WindowButtonBinding final : public ILifecycleBinding {
 public:
  WindowButtonBinding(UiRef buttonNode, std::function<void()> onClick)
      : _buttonNode(buttonNode), _onClick(std::move(onClick)) {}

  void Enable() override {
    if (_destroyed || _subscribed) return;
    UiNode* node = _buttonNode.Get();
    Button* button = node != nullptr ? node->GetComponent<Button>() : nullptr;
    if (button == nullptr) return;
    _subscription = button->SubscribeClick([this] {
      if (_onClick) _onClick();
    });
    _subscribed = true;
  }
  void Disable() override {
    _subscription.Reset();
    _subscribed = false;
  }
  void Destroy() override {
    Disable();
    _destroyed = true;
  }

 private:
  UiRef _buttonNode;
  std::function<void()> _onClick;
  UiSubscription _subscription;
  bool _subscribed = false;
  bool _destroyed = false;
};

}  // namespace burrow
