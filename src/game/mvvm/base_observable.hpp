#pragma once
// The subscriptions and notification of every observable (see ObserverList for the exact rules:
// snapshot in subscription order, callbacks removed meanwhile skipped, synchronous, no allocation).
// An observable must outlive the records subscribed to it, and must not be destroyed by one of its
// own callbacks while it notifies.

#include <cstddef>

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/observer_list.hpp"

namespace burrow {

template <typename T = void>
class BaseObservable : public virtual IObservable<T> {
 public:
  using typename IObservable<T>::OnUpdate;

  void Observe(const OnUpdate& onUpdate) override { _callbacks.Add(onUpdate); }
  void RemoveObservation(const OnUpdate& onUpdate) override { _callbacks.Remove(onUpdate); }

  // Number of subscribed callbacks.
  size_t Count() const { return _callbacks.Count(); }

 protected:
  BaseObservable() = default;
  BaseObservable(const BaseObservable&) = delete;
  BaseObservable& operator=(const BaseObservable&) = delete;

  void NotifyObservers(const T& instance) { _callbacks.Notify(instance); }
  // Drops every subscription without calling anyone.
  void ClearObservers() { _callbacks.Clear(); }

 private:
  ObserverList<const T&> _callbacks;
};

template <>
class BaseObservable<void> : public virtual IObservable<void> {
 public:
  void Observe(const OnUpdate& onUpdate) override { _callbacks.Add(onUpdate); }
  void RemoveObservation(const OnUpdate& onUpdate) override { _callbacks.Remove(onUpdate); }

  size_t Count() const { return _callbacks.Count(); }

 protected:
  BaseObservable() = default;
  BaseObservable(const BaseObservable&) = delete;
  BaseObservable& operator=(const BaseObservable&) = delete;

  void NotifyObservers() { _callbacks.Notify(); }
  void ClearObservers() { _callbacks.Clear(); }

 private:
  ObserverList<> _callbacks;
};

}  // namespace burrow
