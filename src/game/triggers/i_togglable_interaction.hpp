#pragma once
// A place that opens something while the hero stands in it (an upgrade building's window, a farm's
// window, a quest giver's offer) and closes it when he leaves or mounts the worm.

#include "game/mvvm/i_observable.hpp"

namespace burrow {

class ITogglableInteraction {
 public:
  virtual ~ITogglableInteraction() = default;

  virtual void ToggleOn() = 0;
  virtual void ToggleOff() = 0;
  // Raised when the interaction finished by itself (its window closed): the zone toggles it off.
  virtual IObservable<>& InteractionDoneSignal() = 0;

 protected:
  ITogglableInteraction() = default;
  ITogglableInteraction(const ITogglableInteraction&) = default;
  ITogglableInteraction& operator=(const ITogglableInteraction&) = default;
};

}  // namespace burrow
