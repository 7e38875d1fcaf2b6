#pragma once
// A scene controller: a behaviour that follows models and drives its scene object. Every subscription
// it makes through Observe / ObserveAny is kept and released when the object is destroyed or the
// application quits, so nothing stays subscribed to a model after its object or the level is gone.

#include "engine/scene/behaviour.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

class BaseEntityController : public Behaviour {
 protected:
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
  // Drops every subscription made so far (a controller may do this before subscribing anew).
  void CleanupBindings() { _bindingsToDestroy.DestroyAll(); }

  // Where a controller releases anything else; runs after its subscriptions were released.
  virtual void OnDestroyImplementation() {}

  size_t KeptBindingCount() const { return _bindingsToDestroy.Count(); }

  void OnDestroy() final {
    CleanupBindings();
    OnDestroyImplementation();
  }

  // The level's models are cleaned when the application quits, before the scene is torn down:
  // a controller lets go of them first (the scene tells the newest objects first, the level's
  // entry point last). A controller that overrides this calls it too.
  void OnApplicationQuit() override { CleanupBindings(); }

 private:
  BindingList _bindingsToDestroy;
};

}  // namespace burrow
