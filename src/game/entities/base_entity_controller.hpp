#pragma once
// A scene controller: a behaviour that follows models and drives its scene object. Every subscription
// it makes through Observe / ObserveAny is kept and released when the object is destroyed or the
// application quits, so nothing stays subscribed to a model after its object or the level is gone.

#include "engine/scene/behaviour.hpp"
#include "game/mvvm/binding_owner.hpp"

namespace burrow {

class BaseEntityController : public Behaviour, protected BindingOwner {
 protected:
  // Where a controller releases anything else; runs after its subscriptions were released.
  virtual void OnDestroyImplementation() {}

  void OnDestroy() final {
    CleanupBindings();
    OnDestroyImplementation();
  }

  // The level's models are cleaned when the application quits, before the scene is torn down:
  // a controller lets go of them first (the scene tells the newest objects first, the level's
  // entry point last). A controller that overrides this calls it too.
  void OnApplicationQuit() override { CleanupBindings(); }
};

}  // namespace burrow
