#pragma once
// What the rest of the game reads of an actor the player controls (the hero or the worm): its
// numbers, each computed from a stat, and the switches other owners hold on it. Observers of the
// values hear only real changes.

#include <cstdint>

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IHeroModel : public virtual IObservable<IHeroModel> {
 public:
  virtual IObservableValue<float>& MaxHealth() = 0;
  // Within 0 and MaxHealth whenever it is set through SetHealth.
  virtual IObservableValue<float>& Health() = 0;
  // The speed in force: the special speed while in special mode, the normal speed otherwise.
  virtual IObservableValue<float>& MoveSpeed() = 0;
  // True while any of the movement locks holds.
  virtual IObservableValue<bool>& IsMovementLocked() = 0;
  virtual IObservableValue<int32_t>& CargoCapacity() = 0;
  virtual float AttackDamage() const = 0;
  virtual IObservableValue<float>& AttackRange() = 0;
  virtual IObservableValue<float>& AttackSpeed() = 0;
  virtual float SpecialRange() const = 0;
  virtual float SpecialDamage() const = 0;
  virtual IObservableValue<float>& MagnetRadius() = 0;
  virtual float MagnetSpeed() const = 0;
  // Seconds the drop left at death stays collectable.
  virtual float DeathLootTimeOut() const = 0;

  // The mounting lock, held by the player manager.
  virtual void SetActiveMovementLock(bool locked) = 0;
  // Special mode (the worm underground): MoveSpeed switches to the special speed and back.
  virtual void SetInSpecial(bool inSpecial) = 0;
  // The underground attack's lock, held by the worm controller.
  virtual void SetSpecialMovementLock(bool locked) = 0;
  // Health back to MaxHealth; nothing else changes.
  virtual void ResetHealthAndInventory() = 0;
};

}  // namespace burrow
