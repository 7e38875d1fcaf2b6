#pragma once
// What a spend zone drives while the hero stands in it: one tick of paying per trigger tick, a
// stop when the hero leaves, and a signal once the thing is paid (the zone then lets go).

#include "game/mvvm/i_observable.hpp"

namespace burrow {

class ISpendable {
 public:
  virtual ~ISpendable() = default;

  virtual IObservable<>& RequirementFilledSignal() = 0;
  // One tick of paying.
  virtual void Spend() = 0;
  // The hero left the zone.
  virtual void OnSpendStop() = 0;

 protected:
  ISpendable() = default;
  ISpendable(const ISpendable&) = default;
  ISpendable& operator=(const ISpendable&) = default;
};

}  // namespace burrow
