#pragma once
// The subscribing side of a model or a scene controller: Observe / ObserveAny subscribe through a
// kept BindingList, so the owner can undo every subscription at once (CleanupBindings) and nothing
// it made outlives it.

#include <cstddef>
#include <type_traits>

#include "game/mvvm/binding_list.hpp"

namespace burrow {

class BindingOwner {
 protected:
  BindingOwner() = default;
  ~BindingOwner() = default;
  BindingOwner(const BindingOwner&) = delete;
  BindingOwner& operator=(const BindingOwner&) = delete;

  template <typename T>
  void Observe(IObservableValue<T>& observable,
               const std::type_identity_t<Callback<void(const T&)>>& onUpdate,
               bool updateImmediately = false) {
    _bindingsToDestroy.Observe(observable, onUpdate, updateImmediately);
  }
  template <typename T>
  void Observe(IObservable<T>& observable, const std::type_identity_t<Callback<void(const T&)>>& onUpdate,
               bool updateImmediately = false) {
    _bindingsToDestroy.Observe(observable, onUpdate, updateImmediately);
  }
  void Observe(IObservable<>& observable, const Callback<void()>& onNotify, bool updateImmediately = false) {
    _bindingsToDestroy.Observe(observable, onNotify, updateImmediately);
  }
  template <typename A, typename B>
  void ObserveAny(IObservableValue<A>& a, IObservableValue<B>& b,
                  const std::type_identity_t<Callback<void(const A&, const B&)>>& onUpdate,
                  bool updateImmediately = false) {
    _bindingsToDestroy.ObserveAny(a, b, onUpdate, updateImmediately);
  }
  template <typename A, typename B, typename C>
  void ObserveAny(IObservableValue<A>& a, IObservableValue<B>& b, IObservableValue<C>& c,
                  const std::type_identity_t<Callback<void(const A&, const B&, const C&)>>& onUpdate,
                  bool updateImmediately = false) {
    _bindingsToDestroy.ObserveAny(a, b, c, onUpdate, updateImmediately);
  }
  // Keeps a subscription made elsewhere, to be undone with the rest.
  void KeepBinding(std::unique_ptr<IDestroyableBinding> binding) {
    _bindingsToDestroy.Keep(std::move(binding));
  }
  // Undoes every subscription made so far, in the order made.
  void CleanupBindings() { _bindingsToDestroy.DestroyAll(); }
  size_t KeptBindingCount() const { return _bindingsToDestroy.Count(); }

 private:
  BindingList _bindingsToDestroy;
};

}  // namespace burrow
