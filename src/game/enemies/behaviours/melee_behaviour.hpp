#pragma once
// Stands and swings at the hero within melee reach. The blow lands at the attack clip's event, once
// per clip, if the hero is still within the damage radius.

#include "game/enemies/behaviours/base_behaviour.hpp"

namespace burrow {

class HeroesSystem;

class MeleeBehaviour final : public BaseBehaviour {
 public:
  // Added when meleeSpeed, meleeDamage, meleeDamageRadius and meleeRadius are all > 0.
  static void TryAddBehaviour(List& list, BehaviourDataClass& data);

  // Follows the attack clip's event; lowers the agent's stopping distance to within reach.
  explicit MeleeBehaviour(BehaviourDataClass& data);

  bool IsBehaviourActive(float time, float deltaTime) override;
  void DoFixedUpdate(float time, float deltaTime) override;
  void OnBehaviourReset() override;
  void Release() override;

  // The attack clip's blow.
  void OnAttackClip();
  bool IsAttacking() const { return _attacking; }
  float CooldownEndTime() const { return _cooldownEndTime; }

 private:
  HeroesSystem* _heroesSystem = nullptr;
  float _meleeRadius = 0.0f;
  bool _attacking = false;
  float _cooldownEndTime = 0.0f;
};

}  // namespace burrow
