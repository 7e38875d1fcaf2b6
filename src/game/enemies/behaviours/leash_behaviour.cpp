/*
 * Brings an enemy that has stayed outside its spawner's leash radius for the whole countdown back
 * into the wander circle. IsBehaviourActive runs the states: inside, counting down, walking back.
 * DoFixedUpdate does the walking and records in _walkStarted and _walkRefused how it went, which
 * WalkEnded reads on the next check to end the walk.
 */
#include "game/enemies/behaviours/leash_behaviour.hpp"

#include <glm/geometric.hpp>

#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"

namespace burrow {

void LeashBehaviour::TryAddBehaviour(List& list, BehaviourDataClass& data) {
  const EnemyConfigEntry& row = data.Model().Config();
  if (row.LeashCountdown() >= 0.0f && row.MaxLeashSpeed() > 0.0f)
    list.push_back(std::make_unique<LeashBehaviour>(data));
}

LeashBehaviour::LeashBehaviour(BehaviourDataClass& data) : BaseBehaviour(data) {
  if (const IEnemySpawnArea* area = Controller().SpawnArea()) {
    _spawnerCentre = area->Center();
    _wanderRadius = area->WanderRadius();
    _leashRadiusSquared = area->LeashRadius() * area->LeashRadius();
  }
  const NavMeshAgent* agent = Controller().Agent();
  // A fifth of slack over the agent's own stopping distance, since it may halt just short: 0.5
  // becomes 0.6, squared 0.36.
  const float stopping = (agent != nullptr ? agent->stoppingDistance() : 0.0f) * 1.2f;
  _stoppingDistanceSquared = stopping * stopping;
}

bool LeashBehaviour::WalkEnded() const {
  // Until DoFixedUpdate has set this walk's destination, the agent's arrival would refer to an
  // earlier path.
  if (!_walkStarted) return false;
  if (_walkRefused) return true;
  const NavMeshAgent* agent = Controller().Agent();
  if (agent == nullptr || !agent->isActiveAndEnabled()) return false;
  return agent->hasArrived();
}

bool LeashBehaviour::IsBehaviourActive(float time, float) {
  const glm::vec3& position = Data().EnemyPosition();
  if (_leashing) {
    const glm::vec3 offset = _leashDestination - position;
    if (glm::dot(offset, offset) < _stoppingDistanceSquared || WalkEnded()) {
      _leashing = false;
      ClearCountdown();
      return false;
    }
    return true;
  }
  if (FlatDistanceSquared(position, _spawnerCentre) <= _leashRadiusSquared) {
    // Stepping back inside cancels the countdown, so the next time out begins a full one.
    ClearCountdown();
    return false;
  }
  if (!_countdownStarted) {
    _countdownStarted = true;
    // Leaving at time 10 with a countdown of 3 starts the return at 13; a countdown of 0 starts it
    // in this same step.
    _countdownEndTime = time + Config().LeashCountdown();
  }
  if (time < _countdownEndTime) return false;
  _leashDestination = PickDestination();
  _leashing = true;
  _walkStarted = false;
  _walkRefused = false;
  return true;
}

glm::vec3 LeashBehaviour::PickDestination() const {
  const float height = Data().EnemyPosition().y;
  for (int attempt = 0; attempt < MAX_DESTINATION_ATTEMPTS; ++attempt) {
    const glm::vec3 candidate = RandomPointInCircle(_spawnerCentre, _wanderRadius, height);
    // The mesh is probed at the spawner's height, as the enemy may stand higher or lower than the
    // ground there, but the point returned keeps the enemy's height.
    if (SampleNavMesh(glm::vec3(candidate.x, _spawnerCentre.y, candidate.z))) return candidate;
  }
  // No attempt hit the mesh, so this point is unchecked; if the agent refuses it, _walkRefused
  // ends the walk.
  return RandomPointInCircle(_spawnerCentre, _wanderRadius, height);
}

void LeashBehaviour::DoFixedUpdate(float, float deltaTime) {
  TurnTowards(_leashDestination - Data().EnemyPosition(), deltaTime);
  // A destination the agent cannot be given is as far as this walk gets.
  if (!WalkTo(_leashDestination, Model().LeashSpeed())) _walkRefused = true;
  // Set after a refusal too, because WalkEnded tests this flag before _walkRefused.
  _walkStarted = true;
}

void LeashBehaviour::ClearCountdown() {
  _countdownStarted = false;
  _countdownEndTime = 0.0f;
}

void LeashBehaviour::OnBehaviourReset() {
  _leashing = false;
  _walkStarted = false;
  _walkRefused = false;
  ClearCountdown();
}

}  // namespace burrow
