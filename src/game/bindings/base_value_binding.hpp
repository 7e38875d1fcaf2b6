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

#include "game/entities/i_lifecycle_binding.hpp"
#include "game/mvvm/callback.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

template <typename T>
class BaseValueBinding : public ILifecycleBinding {
 public:
  ~BaseValueBinding() override { Unsubscribe(); }
  BaseValueBinding(const BaseValueBinding&) = delete;
  BaseValueBinding& operator=(const BaseValueBinding&) = delete;

  void Enable() final {
    if (_destroyed) return;
    OnEnableImpl();
    if (_observableValue == nullptr) {
      OnUpdate(_value);
      return;
    }
    _observableValue->Observe(OnChanged());
    OnUpdate(_observableValue->Value());
  }
  void Disable() final {
    if (_destroyed) return;
    Unsubscribe();
    OnDisableImpl();
  }
  // Later calls (and Enable / Disable) do nothing.
  void Destroy() final {
    if (_destroyed) return;
    Unsubscribe();
    _destroyed = true;
    OnDestroyImpl();
  }

 protected:
  explicit BaseValueBinding(IObservableValue<T>& observableValue) : _observableValue(&observableValue) {
    _observableValue->Observe(OnChanged());
  }
  explicit BaseValueBinding(T value) : _value(std::move(value)) {}

  virtual void OnUpdate(const T& value) = 0;
  virtual void OnEnableImpl() {}
  virtual void OnDisableImpl() {}
  virtual void OnDestroyImpl() {}

 private:
  typename IObservable<T>::OnUpdate OnChanged() {
    return IObservable<T>::OnUpdate::template Bind<&BaseValueBinding::Changed>(this);
  }
  void Changed(const T& value) { OnUpdate(value); }
  void Unsubscribe() {
    if (_observableValue != nullptr && !_destroyed) _observableValue->RemoveObservation(OnChanged());
  }

  IObservableValue<T>* _observableValue = nullptr;
  T _value{};
  bool _destroyed = false;
};

}  // namespace burrow
