#pragma once
// An event anyone may raise: Notify calls every observer now (with the data). Nothing is stored, so
// a late subscriber hears only later notifications. An owner that wants to keep raising to itself
// keeps the Signal private and hands out `IObservable<T>&` or `ISignal<T>&`.

#include "game/mvvm/base_observable.hpp"
#include "game/mvvm/i_signal.hpp"

namespace burrow {

template <typename T = void>
class Signal final : public BaseObservable<T>, public ISignal<T> {
 public:
  Signal() = default;

  void Notify(const T& data) { this->NotifyObservers(data); }
};

template <>
class Signal<void> final : public BaseObservable<void>, public ISignal<void> {
 public:
  Signal() = default;

  void Notify() { NotifyObservers(); }
};

}  // namespace burrow
