#pragma once
// The base of every game model. A model derives from ObservableModel<IMyModel> and implements
// IMyModel (which derives `public virtual IObservable<IMyModel>`); its observers receive the model,
// as IMyModel, whenever it announces a change with NotifyObservers(*this). A model may also use its
// own class as T.
//
// A model subscribes to what it depends on through its protected Observe / ObserveAny /
// RegisterChildObservable; the records are kept and undone when the owning system destroys the
// model. After Destroy() the model has no observers and holds no subscriptions.

#include <cassert>
#include <type_traits>

#include "game/mvvm/base_observable.hpp"
#include "game/mvvm/binding_owner.hpp"
#include "game/mvvm/i_destructible_model.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

template <typename T>
class ObservableModel : public BaseObservable<T>, public IDestructibleModel, protected BindingOwner {
 public:
  using BaseObservable<T>::Observe;
  using BaseObservable<T>::RemoveObservation;

  // Undoes every subscription the model made (in the order made), drops every subscription to the
  // model, then runs OnDestroyImplementation().
  void Destroy() override {
    CleanupBindings();
    this->ClearObservers();
    OnDestroyImplementation();
  }

 protected:
  ObservableModel() = default;

  // Where a model releases anything else it holds; runs last in Destroy().
  virtual void OnDestroyImplementation() {}

  // Whenever `child` notifies, this model notifies its own observers with itself. A child the model
  // holds as a member dies before this base: such a model calls Destroy() in its own destructor,
  // so the subscription is undone while the child is alive.
  template <typename U>
  void RegisterChildObservable(IObservable<U>& child) {
    KeepBinding(std::make_unique<ObservableBinding<U>>(
        child, Callback<void(const U&)>::template Bind<&ObservableModel::OnChildNotified<U>>(this)));
  }
  void RegisterChildObservable(IObservable<>& child) {
    KeepBinding(std::make_unique<ObservableBinding<>>(
        child, Callback<void()>::Bind<&ObservableModel::OnChildSignalled>(this)));
  }

  // Subscriptions the model makes: kept, and undone by Destroy().
  using BindingOwner::Observe;
  using BindingOwner::ObserveAny;

  // Tells the observers this model changed.
  void NotifySelf() { this->NotifyObservers(Self()); }

 private:
  template <typename U>
  void OnChildNotified(const U&) {
    NotifySelf();
  }
  void OnChildSignalled() { NotifySelf(); }

  const T& Self() {
    if (_self == nullptr) _self = dynamic_cast<const T*>(this);
    assert(_self != nullptr && "a model must be the T it is observed as");
    return *_self;
  }

  const T* _self = nullptr;
};

}  // namespace burrow
