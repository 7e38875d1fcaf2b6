#pragma once
// What the value and signal bindings share: one subscription to an observable (or none, for a fixed
// value), made at construction, ended by Disable, Destroy or the destructor; after Destroy nothing
// more happens. A subclass's Enable checks Destroyed, runs OnEnableImpl and calls Subscribe.

#include "game/entities/i_lifecycle_binding.hpp"
#include "game/mvvm/i_observable.hpp"

namespace burrow {

template <typename T>
class BaseSubscribedBinding : public ILifecycleBinding {
 public:
  ~BaseSubscribedBinding() override { Unsubscribe(); }
  BaseSubscribedBinding(const BaseSubscribedBinding&) = delete;
  BaseSubscribedBinding& operator=(const BaseSubscribedBinding&) = delete;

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
  // Subscribes `onUpdate` to `observable` at once; a null observable subscribes nothing.
  BaseSubscribedBinding(IObservable<T>* observable, typename IObservable<T>::OnUpdate onUpdate)
      : _observable(observable), _onUpdate(onUpdate) {
    Subscribe();
  }

  bool Destroyed() const { return _destroyed; }
  // A callback is subscribed at most once, so subscribing while subscribed does nothing more.
  void Subscribe() {
    if (_observable != nullptr) _observable->Observe(_onUpdate);
  }

  virtual void OnEnableImpl() {}
  virtual void OnDisableImpl() {}
  virtual void OnDestroyImpl() {}

 private:
  void Unsubscribe() {
    if (_observable != nullptr && !_destroyed) _observable->RemoveObservation(_onUpdate);
  }

  IObservable<T>* _observable;
  typename IObservable<T>::OnUpdate _onUpdate;
  bool _destroyed = false;
};

}  // namespace burrow
