#pragma once
// A place the hero uses by standing in it: the vault's collect point, the healing spot, a hero drop.
// Interaction and call-to-action zones on the object (or a child of it) ask it whether it can be used
// now and use it once their wait has run out.

#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IInteractable {
 public:
  virtual ~IInteractable() = default;

  // Whether a call-to-action button over the place wears its badge.
  virtual IObservableValue<bool>& ShowBadge() = 0;
  virtual void Interact() = 0;
  // Asked when the hero walks in: false keeps the zone from starting its wait for this visit.
  virtual bool CanInteract() const = 0;

 protected:
  IInteractable() = default;
  IInteractable(const IInteractable&) = default;
  IInteractable& operator=(const IInteractable&) = default;
};

}  // namespace burrow
