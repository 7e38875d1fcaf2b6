#pragma once
// An observable value that is rebuilt rather than compared: every Refresh notifies, like a fresh
// array handed out after each change of a collection (a dictionary's values). Observers read the
// snapshot during the call; one rebuilt by a nested change is the newer, current one.

#include <utility>

#include "game/mvvm/base_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

template <typename T>
class SnapshotValue final : public BaseObservable<T>, public IObservableValue<T> {
 public:
  SnapshotValue() = default;

  const T& Value() const override { return _value; }

  // Lets `fill` rewrite the stored value in place (its storage is reused), then notifies.
  template <typename Fill>
  void Refresh(Fill&& fill) {
    std::forward<Fill>(fill)(_value);
    this->NotifyObservers(_value);
  }

 private:
  T _value{};
};

}  // namespace burrow
