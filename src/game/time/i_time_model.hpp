#pragma once
// Game time for views: notifies once per second of game time so countdowns refresh.

#include "game/mvvm/i_observable.hpp"

namespace burrow {

class ITimeModel : public virtual IObservable<ITimeModel> {
 public:
  virtual float CurrentTime() const = 0;
};

}  // namespace burrow
