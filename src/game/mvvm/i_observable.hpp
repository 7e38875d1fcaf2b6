#pragma once
// Something that tells its observers when it changes. IObservable<> calls back without argument
// (signals); IObservable<T> passes a T (a value, or a model as its interface).
//
// Subscribing never calls the callback at once; subscribing a callback that is already subscribed
// (same owner and operation, see Callback) keeps one subscription; an empty callback is ignored.
// A model interface derives from it virtually: `class IQuestModel : public virtual
// IObservable<IQuestModel>`, so the model's ObservableModel base provides the operations.

#include "game/mvvm/callback.hpp"

namespace burrow {

template <typename T = void>
class IObservable {
 public:
  using OnUpdate = Callback<void(const T&)>;

  virtual ~IObservable() = default;

  virtual void Observe(const OnUpdate& onUpdate) = 0;
  // Removes the callback if subscribed; otherwise nothing.
  virtual void RemoveObservation(const OnUpdate& onUpdate) = 0;

 protected:
  IObservable() = default;
  IObservable(const IObservable&) = default;
  IObservable& operator=(const IObservable&) = default;
};

template <>
class IObservable<void> {
 public:
  using OnUpdate = Callback<void()>;

  virtual ~IObservable() = default;

  virtual void Observe(const OnUpdate& onUpdate) = 0;
  virtual void RemoveObservation(const OnUpdate& onUpdate) = 0;

 protected:
  IObservable() = default;
  IObservable(const IObservable&) = default;
  IObservable& operator=(const IObservable&) = default;
};

}  // namespace burrow
