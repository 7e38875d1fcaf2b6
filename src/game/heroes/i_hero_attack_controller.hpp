#pragma once
// The hero's melee attack as the player's scene side drives it: set up once by the player manager,
// fed the hero's attack stats, handed the range ring on dismounting, and asked whether the hero is
// locked onto an enemy (the hero turns toward it, the player counts as in combat). The attack lives
// in its own room (it needs the enemies); this is all the heroes' room knows of it.

#include "game/heroes/hero_character.hpp"
#include "game/mvvm/i_signal.hpp"

namespace burrow {

class EnemyController;
class HeroesSystem;
class Transform;

class IHeroAttackController : public IHeroAttack {
 public:
  // Keeps the system (it outlives the controller's use of it), becomes the character's attack and
  // equips the starting weapon.
  virtual void Setup(HeroesSystem& heroesSystem) = 0;
  // The target, raised on every state or target change; null when there is none.
  virtual ISignal<EnemyController*>& TargetChanged() = 0;
  virtual bool HasLockedOnTarget() const = 0;
  // The target's transform; null without one.
  virtual Transform* CurrentTarget() const = 0;
  // The hero model's attack speed and range stats, each time they change.
  virtual void SetAttackSpeed(float attackSpeed) = 0;
  virtual void SetAttackRange(float attackRange) = 0;
  // The range ring follows this hero again (the worm's harpoon had it while he rode).
  virtual void SetDamageRangeUI() = 0;

 protected:
  IHeroAttackController() = default;
  IHeroAttackController(const IHeroAttackController&) = default;
  IHeroAttackController& operator=(const IHeroAttackController&) = default;
};

}  // namespace burrow
