#pragma once
// A view binding of a signal without data (a view model's "something happened"): while enabled,
// every notification reaches OnNotify. Enabling calls nothing, since a signal has no current value.
// It subscribes at construction already; the signal must outlive the subscription, which ends with
// Disable, Destroy or the binding's destructor.

#include "game/bindings/base_subscribed_binding.hpp"
#include "game/mvvm/callback.hpp"
#include "game/mvvm/i_signal.hpp"

namespace burrow {

class BaseSignalBinding : public BaseSubscribedBinding<void> {
 public:
  void Enable() final {
    if (Destroyed()) return;
    OnEnableImpl();
    Subscribe();
  }

 protected:
  explicit BaseSignalBinding(ISignal<>& signal)
      : BaseSubscribedBinding(&signal, Callback<void()>::Bind<&BaseSignalBinding::Signalled>(this)) {}

  virtual void OnNotify() = 0;

 private:
  void Signalled() { OnNotify(); }
};

}  // namespace burrow
