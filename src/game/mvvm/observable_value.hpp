#pragma once
// One observable value: Setup stores and notifies only when the value changes. For a pointer (an
// object reference), a current null always counts as a change, so Setup(nullptr) on null notifies.

#include <type_traits>
#include <utility>

#include "game/mvvm/base_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/mvvm/value_equality.hpp"

namespace burrow {

template <typename T>
class ObservableValue final : public BaseObservable<T>, public IObservableValue<T> {
 public:
  // Stores the initial value; notifies nobody.
  explicit ObservableValue(T value = T{}) : _value(std::move(value)) {}

  const T& Value() const override { return _value; }

  // Stores `value` and notifies every observer with it, unless it equals the current value.
  void Setup(T value) {
    if (IsUnchanged(value)) return;
    _value = std::move(value);
    // Observers get this change's value even if one of them sets a newer one meanwhile.
    const T notified = _value;
    this->NotifyObservers(notified);
  }

 private:
  bool IsUnchanged(const T& value) const {
    if constexpr (std::is_pointer_v<T>) {
      if (_value == nullptr) return false;
    }
    return ValueEquals(_value, value);
  }

  T _value;
};

}  // namespace burrow
