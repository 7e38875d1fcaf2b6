#pragma once
// Calls an action with every value of an observable (and with the current one when enabled): the
// way a view runs its own code on a value, such as a progress bar's animation.

#include <functional>
#include <utility>

#include "game/bindings/base_value_binding.hpp"

namespace burrow {

template <typename T>
class ActionBinding final : public BaseValueBinding<T> {
 public:
  using Action = std::function<void(const T&)>;

  // Without an action the binding does nothing.
  ActionBinding(IObservableValue<T>& observableValue, Action action)
      : BaseValueBinding<T>(observableValue), _action(std::move(action)) {}

 protected:
  void OnUpdate(const T& value) override {
    if (_action) _action(value);
  }

 private:
  Action _action;
};

}  // namespace burrow
