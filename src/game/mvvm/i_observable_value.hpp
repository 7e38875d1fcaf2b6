#pragma once
// An observable that also has a current value; its observers receive the new value.

#include "game/mvvm/i_observable.hpp"

namespace burrow {

template <typename T>
class IObservableValue : public virtual IObservable<T> {
 public:
  // The current value; the reference stays valid until the value next changes.
  virtual const T& Value() const = 0;
};

}  // namespace burrow
