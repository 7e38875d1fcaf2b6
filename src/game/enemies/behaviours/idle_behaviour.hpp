#pragma once
// Stands still: what an enemy does when nothing else applies and its row does not let it wander.

#include "game/enemies/behaviours/base_behaviour.hpp"

namespace burrow {

class IdleBehaviour final : public BaseBehaviour {
 public:
  // Always added.
  static void TryAddBehaviour(List& list, BehaviourDataClass& data);

  explicit IdleBehaviour(BehaviourDataClass& data) : BaseBehaviour(data) {}

  // Always; the first time after a reset it shows the idle pose.
  bool IsBehaviourActive(float time, float deltaTime) override;
  void DoFixedUpdate(float, float) override {}
  void OnBehaviourReset() override { _idle = false; }

 private:
  bool _idle = false;
};

}  // namespace burrow
