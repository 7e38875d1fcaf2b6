#pragma once
// Stands and lobs a shell at where the hero will be. The throw leaves at the attack clip's event; a
// target beyond the throw radius is shortened to it. The shell itself is the projectile launcher's.

#include <glm/vec3.hpp>

#include "game/enemies/behaviours/base_behaviour.hpp"

namespace burrow {

class RangedBehaviour final : public BaseBehaviour {
 public:
  // Added when rangedSpeed, rangedDamage, rangedThrowRadius, rangedRadius, rangedLandDelay and
  // rangedAoeRadius are all > 0.
  static void TryAddBehaviour(List& list, BehaviourDataClass& data);

  // Follows the attack clip's event.
  explicit RangedBehaviour(BehaviourDataClass& data);

  bool IsBehaviourActive(float time, float deltaTime) override;
  void DoFixedUpdate(float time, float deltaTime) override;
  void OnBehaviourReset() override;
  void Release() override;

  // The attack clip's throw.
  void OnAttackClip();
  // Where a shell thrown now would be aimed: the hero led by his velocity over the flight time ×
  // rangedPrediction (0..1), at the enemy's height, shortened to the throw radius.
  glm::vec3 ThrowTarget() const;
  bool IsAttacking() const { return _attacking; }
  bool IsWindingUp() const { return _windUp; }

 private:
  glm::vec3 PredictTarget() const;

  bool _attacking = false;
  bool _windUp = false;
  float _cooldownEndTime = 0.0f;
};

}  // namespace burrow
