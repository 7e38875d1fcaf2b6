#pragma once
// The numbers of one harpoon launcher as its hooks read them, kept in step with the stats. The
// values are already made safe: a count of 0..MAX_CONCURRENT_COUNT hooks, finite ranges, damage,
// frequency and pull, none of them negative. Observers hear once per recompute that changed any.

#include <cstdint>

#include "game/mvvm/i_observable.hpp"

namespace burrow {

class IHarpoonModel : public virtual IObservable<IHarpoonModel> {
 public:
  virtual int32_t ConcurrentCount() const = 0;
  virtual float MinRange() const = 0;
  virtual float MaxRange() const = 0;
  virtual float Damage() const = 0;
  virtual float DamageFrequency() const = 0;
  virtual float PullVelocity() const = 0;
  virtual bool IsUndergroundAttack() const = 0;

  // What the hooks report, for the level's tallies: one hit (it killed when `killed`).
  virtual void RecordHit(bool killed) = 0;
};

}  // namespace burrow
