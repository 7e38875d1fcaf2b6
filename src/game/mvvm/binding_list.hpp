#pragma once
// The subscription records a subscriber keeps (a model, a controller): every Observe or ObserveAny
// made through the list is undone by DestroyAll(), in the order they were made, and at the latest by
// the list's destructor. Observables must outlive the records subscribed to them.

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/mvvm/i_destroyable_binding.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/mvvm/observable_any_binding.hpp"
#include "game/mvvm/observable_binding.hpp"

namespace burrow {

class BindingList final {
 public:
  BindingList() = default;
  ~BindingList() { DestroyAll(); }
  BindingList(const BindingList&) = delete;
  BindingList& operator=(const BindingList&) = delete;

  // Subscribes to a value; with `updateImmediately` (and a callback) also calls it once now with the
  // current value.
  template <typename T>
  void Observe(IObservableValue<T>& observable,
               const std::type_identity_t<Callback<void(const T&)>>& onUpdate,
               bool updateImmediately = false) {
    Keep(std::make_unique<ObservableBinding<T>>(observable, onUpdate));
    if (updateImmediately && onUpdate) onUpdate(observable.Value());
  }

  // Subscribes to an observable (a model); with `updateImmediately` (and a callback) also calls it once
  // now with the observable itself, when it is a T (how a model is observed through its interface).
  template <typename T>
  void Observe(IObservable<T>& observable, const std::type_identity_t<Callback<void(const T&)>>& onUpdate,
               bool updateImmediately = false) {
    Keep(std::make_unique<ObservableBinding<T>>(observable, onUpdate));
    if (!updateImmediately || !onUpdate) return;
    if constexpr (std::is_class_v<T>) {
      if (const T* self = dynamic_cast<const T*>(&observable)) onUpdate(*self);
    }
  }

  // Subscribes to a signal without argument; with `updateImmediately` (and a callback) also calls it
  // once now.
  void Observe(IObservable<>& observable, const Callback<void()>& onNotify, bool updateImmediately = false) {
    Keep(std::make_unique<ObservableBinding<>>(observable, onNotify));
    if (updateImmediately && onNotify) onNotify();
  }

  // Calls `onUpdate` with all current values whenever any of the values notifies; with
  // `updateImmediately` also once now.
  template <typename A, typename B>
  void ObserveAny(IObservableValue<A>& a, IObservableValue<B>& b,
                  const std::type_identity_t<Callback<void(const A&, const B&)>>& onUpdate,
                  bool updateImmediately = false) {
    KeepAny(std::make_unique<ObservableAnyBinding<A, B>>(a, b, onUpdate), updateImmediately);
  }
  template <typename A, typename B, typename C>
  void ObserveAny(IObservableValue<A>& a, IObservableValue<B>& b, IObservableValue<C>& c,
                  const std::type_identity_t<Callback<void(const A&, const B&, const C&)>>& onUpdate,
                  bool updateImmediately = false) {
    KeepAny(std::make_unique<ObservableAnyBinding<A, B, C>>(a, b, c, onUpdate), updateImmediately);
  }

  // Keeps any other record, to be destroyed with the rest.
  void Keep(std::unique_ptr<IDestroyableBinding> binding) { _bindings.push_back(std::move(binding)); }

  // Destroys every record in the order they were made and forgets them.
  void DestroyAll() {
    // Taken out first: a record's Destroy may not reach back into this list's vector.
    std::vector<std::unique_ptr<IDestroyableBinding>> bindings = std::move(_bindings);
    _bindings.clear();
    for (auto& binding : bindings) binding->Destroy();
  }

  size_t Count() const { return _bindings.size(); }

 private:
  template <typename Any>
  void KeepAny(std::unique_ptr<Any> binding, bool updateImmediately) {
    Any& kept = *binding;
    Keep(std::move(binding));
    if (updateImmediately) kept.Update();
  }

  std::vector<std::unique_ptr<IDestroyableBinding>> _bindings;
};

}  // namespace burrow
