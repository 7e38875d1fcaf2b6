#pragma once
// Calls an action whenever a signal fires while the binding is enabled.

#include <functional>
#include <utility>

#include "game/bindings/base_signal_binding.hpp"

namespace burrow {

class ActionSignalBinding final : public BaseSignalBinding {
 public:
  // Without an action the binding does nothing.
  ActionSignalBinding(ISignal<>& signal, std::function<void()> action)
      : BaseSignalBinding(signal), _action(std::move(action)) {}

 protected:
  void OnNotify() override {
    if (_action) _action();
  }

 private:
  std::function<void()> _action;
};

}  // namespace burrow
