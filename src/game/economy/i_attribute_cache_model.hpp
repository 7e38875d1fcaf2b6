#pragma once
// The stats every tunable number of the player's side comes from. Consumers ask for a stat by name
// and recompute whenever the model notifies (after every change of the attributes).

#include <string_view>

#include "game/mvvm/i_observable.hpp"

namespace burrow {

class IAttributeCacheModel : public virtual IObservable<IAttributeCacheModel> {
 public:
  // The stat's formula evaluated over the current attributes, with `baseValue` as "base_value".
  // A blank name, a name without a row, or a formula that does not compile (logged once, naming
  // the stat) gives `baseValue`. Evaluations must not interleave (main thread only).
  virtual float CalculateStat(std::string_view statName, float baseValue) = 0;
};

}  // namespace burrow
