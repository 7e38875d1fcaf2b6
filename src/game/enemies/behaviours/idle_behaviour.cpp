/*
 * Sets the idle pose from the activity check itself, as DoFixedUpdate is empty; _idle keeps later
 * steps from repeating it until a reset.
 */
#include "game/enemies/behaviours/idle_behaviour.hpp"

#include "game/enemies/enemy_controller.hpp"

namespace burrow {

void IdleBehaviour::TryAddBehaviour(List& list, BehaviourDataClass& data) {
  list.push_back(std::make_unique<IdleBehaviour>(data));
}

bool IdleBehaviour::IsBehaviourActive(float, float) {
  if (!_idle) {
    _idle = true;
    if (EnemyVisualController* visual = Controller().VisualController()) visual->SetIdle();
  }
  return true;
}

}  // namespace burrow
