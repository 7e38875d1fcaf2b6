#pragma once
// A view binding of one value: an observable value of the view model, or a fixed value. While
// enabled it follows the observable and its widget shows the current value; disabled, it stops
// following; destroyed, it lets go for good.
//
// Built on an observable it subscribes at once (before any enable); enabling subscribes (again: a
// callback is subscribed at most once) and shows the current value, so a widget is right as soon as
// its view enables it. The observable must outlive the binding's subscription, which ends with
// Disable, Destroy or the binding's destructor.

#include <utility>

#include "game/bindings/base_subscribed_binding.hpp"
#include "game/mvvm/callback.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

template <typename T>
class BaseValueBinding : public BaseSubscribedBinding<T> {
  using Base = BaseSubscribedBinding<T>;

 public:
  void Enable() final {
    if (this->Destroyed()) return;
    this->OnEnableImpl();
    if (_observableValue == nullptr) {
      OnUpdate(_value);
      return;
    }
    this->Subscribe();
    OnUpdate(_observableValue->Value());
  }

 protected:
  explicit BaseValueBinding(IObservableValue<T>& observableValue)
      : Base(&observableValue, IObservable<T>::OnUpdate::template Bind<&BaseValueBinding::Changed>(this)),
        _observableValue(&observableValue) {}
  explicit BaseValueBinding(T value) : Base(nullptr, {}), _value(std::move(value)) {}

  virtual void OnUpdate(const T& value) = 0;

 private:
  void Changed(const T& value) { OnUpdate(value); }

  IObservableValue<T>* _observableValue = nullptr;
  T _value{};
};

}  // namespace burrow
