/*
 * Sends the agent to the hero's current position on every step it runs, so the path follows him as
 * he moves. Activity depends on the targeting flag and horizontal distance from the last data
 * refresh.
 */
#include "game/enemies/behaviours/chase_behaviour.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"

namespace burrow {

void ChaseBehaviour::TryAddBehaviour(List& list, BehaviourDataClass& data) {
  const EnemyConfigEntry& row = data.Model().Config();
  if (row.MaxChaseRadius() > 0.0f && row.MaxChaseSpeed() > 0.0f)
    list.push_back(std::make_unique<ChaseBehaviour>(data));
}

ChaseBehaviour::ChaseBehaviour(BehaviourDataClass& data)
    : BaseBehaviour(data), _chaseRadius(data.Model().ChaseRadius()) {}

bool ChaseBehaviour::IsBehaviourActive(float, float) {
  // Strictly less: at exactly the chase radius the enemy does not chase.
  return Data().CanTargetHero() && Data().DistanceToHero() < _chaseRadius;
}

void ChaseBehaviour::DoFixedUpdate(float, float deltaTime) {
  // Unlike WalkTo, this does not switch a disabled agent on; the enemy then still turns and shows
  // its walking pose.
  if (NavMeshAgent* agent = Controller().Agent(); agent != nullptr && agent->isActiveAndEnabled()) {
    agent->setSpeed(Model().ChaseSpeed());
    agent->SetDestination(Data().HeroPosition());
  }
  if (EnemyVisualController* visual = Controller().VisualController()) visual->SetWalking();
  TurnTowards(Data().VectorToHeroIgnoreY(), deltaTime);
}

}  // namespace burrow
