#pragma once
// A view binding of a signal without data (a view model's "something happened"): while enabled,
// every notification reaches OnNotify. Enabling calls nothing, since a signal has no current value.
// It subscribes at construction already; the signal must outlive the subscription, which ends with
// Disable, Destroy or the binding's destructor.

#include "game/entities/i_lifecycle_binding.hpp"
#include "game/mvvm/callback.hpp"
#include "game/mvvm/i_signal.hpp"

namespace burrow {

class BaseSignalBinding : public ILifecycleBinding {
 public:
  ~BaseSignalBinding() override { Unsubscribe(); }
  BaseSignalBinding(const BaseSignalBinding&) = delete;
  BaseSignalBinding& operator=(const BaseSignalBinding&) = delete;

  void Enable() final {
    if (_destroyed) return;
    OnEnableImpl();
    _signal->Observe(OnSignalled());
  }
  void Disable() final {
    if (_destroyed) return;
    Unsubscribe();
    OnDisableImpl();
  }
  void Destroy() final {
    if (_destroyed) return;
    Unsubscribe();
    _destroyed = true;
    OnDestroyImpl();
  }

 protected:
  explicit BaseSignalBinding(ISignal<>& signal) : _signal(&signal) { _signal->Observe(OnSignalled()); }

  virtual void OnNotify() = 0;
  virtual void OnEnableImpl() {}
  virtual void OnDisableImpl() {}
  virtual void OnDestroyImpl() {}

 private:
  Callback<void()> OnSignalled() { return Callback<void()>::Bind<&BaseSignalBinding::Signalled>(this); }
  void Signalled() { OnNotify(); }
  void Unsubscribe() {
    if (!_destroyed) _signal->RemoveObservation(OnSignalled());
  }

  ISignal<>* _signal;
  bool _destroyed = false;
};

}  // namespace burrow
