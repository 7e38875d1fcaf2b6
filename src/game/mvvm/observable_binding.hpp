#pragma once
// A scoped subscription: creating it subscribes the callback, destroying it (Destroy() or its
// destructor) unsubscribes. The subscriber keeps it for as long as it wants to hear the observable,
// so nothing stays subscribed after its owner is gone. Holds the observable and callback without
// owning them; the observable must outlive the record's subscription.

#include <utility>

#include "game/mvvm/i_destroyable_binding.hpp"
#include "game/mvvm/i_observable.hpp"

namespace burrow {

template <typename T = void>
class ObservableBinding final : public IDestroyableBinding {
 public:
  using OnUpdate = typename IObservable<T>::OnUpdate;

  ObservableBinding(IObservable<T>& observable, const OnUpdate& onUpdate)
      : _observable(&observable), _onUpdate(onUpdate) {
    _observable->Observe(_onUpdate);
  }
  ~ObservableBinding() override { Destroy(); }

  ObservableBinding(const ObservableBinding&) = delete;
  ObservableBinding& operator=(const ObservableBinding&) = delete;
  ObservableBinding(ObservableBinding&& other) noexcept
      : _observable(std::exchange(other._observable, nullptr)), _onUpdate(other._onUpdate) {}
  ObservableBinding& operator=(ObservableBinding&& other) noexcept {
    if (this != &other) {
      Destroy();
      _observable = std::exchange(other._observable, nullptr);
      _onUpdate = other._onUpdate;
    }
    return *this;
  }

  // Ends the subscription; later calls do nothing.
  void Destroy() override {
    if (_observable == nullptr) return;
    std::exchange(_observable, nullptr)->RemoveObservation(_onUpdate);
  }

  bool IsSubscribed() const { return _observable != nullptr; }

 private:
  IObservable<T>* _observable;
  OnUpdate _onUpdate;
};

}  // namespace burrow
