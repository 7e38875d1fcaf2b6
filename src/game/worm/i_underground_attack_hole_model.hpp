#pragma once
// One attack hole as the worm uses it: whether it may be entered, its dive timer, and its state (the
// timer running out turns it Idle, which starts the worm's attack).

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/worm/underground_attack_state.hpp"

namespace burrow {

class IPlayerLevelLockModel;

class IUndergroundAttackHoleModel : public virtual IObservable<IUndergroundAttackHoleModel> {
 public:
  // Seconds left of the dive timer (may end slightly below 0).
  virtual IObservableValue<float>& TimeLeft() = 0;
  // The timer's full length, seconds.
  virtual float TimeTotal() const = 0;
  virtual IObservableValue<UndergroundAttackState>& State() = 0;
  virtual IObservableValue<bool>& IsUnlocked() = 0;
  // The player-level half of the unlock (its badge shows the level); null for a hole without one.
  virtual IPlayerLevelLockModel* PlayerLockModel() { return nullptr; }
  // The timer starts over at its full length and the state becomes Underground.
  virtual void StartAttack() = 0;
  // The timer starts over and the state becomes Idle.
  virtual void FinishAttack() = 0;
};

}  // namespace burrow
