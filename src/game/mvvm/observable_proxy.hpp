#pragma once
// A stand-in for "whichever model currently fills this slot" (the hero's current mount, the selected
// quest): observers of the proxy hear every notification of the model it holds, and a change of
// model, without subscribing again when the proxy is refilled.
//
// T is the model's interface (an IObservable<T>). The proxy holds the model without owning it; the
// model must outlive its time in the proxy.

#include <type_traits>

#include "game/mvvm/base_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

template <typename T>
class ObservableProxy final : public BaseObservable<T*>, public IObservableValue<T*> {
 public:
  explicit ObservableProxy(T* value = nullptr) { Setup(value); }
  ~ObservableProxy() override {
    if (_value != nullptr) AsObservable(*_value).RemoveObservation(Forwarding());
  }

  // The model held now, or null.
  T* const& Value() const override { return _value; }

  // Holds `value` instead of the current model (unless it is the same present model) and notifies
  // the observers with it, also when it is null.
  void Setup(T* value) {
    if (_value != nullptr && _value == value) return;
    if (_value != nullptr) AsObservable(*_value).RemoveObservation(Forwarding());
    _value = value;
    if (_value != nullptr) AsObservable(*_value).Observe(Forwarding());
    T* const notified = _value;
    this->NotifyObservers(notified);
  }

 private:
  static IObservable<T>& AsObservable(T& model) { return model; }

  typename IObservable<T>::OnUpdate Forwarding() {
    return IObservable<T>::OnUpdate::template Bind<&ObservableProxy::OnModelNotified>(this);
  }

  // Passes on what the model sent. Models are owned, mutable objects; observers of a proxy get the
  // same access to them as the proxy's holder has.
  void OnModelNotified(const T& sent) {
    T* const forwarded = const_cast<T*>(&sent);
    this->NotifyObservers(forwarded);
  }

  T* _value = nullptr;
};

}  // namespace burrow
