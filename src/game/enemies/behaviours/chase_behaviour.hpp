#pragma once
// Runs at the hero while he is within the enemy's chase radius (drawn once for its model).

#include "game/enemies/behaviours/base_behaviour.hpp"

namespace burrow {

class ChaseBehaviour final : public BaseBehaviour {
 public:
  // Added when maxChaseRadius > 0 and maxChaseSpeed > 0.
  static void TryAddBehaviour(List& list, BehaviourDataClass& data);

  explicit ChaseBehaviour(BehaviourDataClass& data);

  bool IsBehaviourActive(float time, float deltaTime) override;
  void DoFixedUpdate(float time, float deltaTime) override;
  void OnBehaviourReset() override {}

 private:
  float _chaseRadius = 0.0f;
};

}  // namespace burrow
