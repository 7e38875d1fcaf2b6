/*
 * Keeps an enemy strolling inside its spawn area's circle. When the timer runs out, a fixed update
 * draws the next time, picks a destination, sends the agent there and works out the rotation that
 * faces it; the updates in between only ease the transform towards that rotation. Aiming reads the
 * destination just chosen, so it has to follow the search.
 */
#include "game/enemies/behaviours/wander_behaviour.hpp"

#include <glm/geometric.hpp>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"

namespace burrow {

void WanderBehaviour::TryAddBehaviour(List& list, BehaviourDataClass& data) {
  if (data.Model().Config().MaxWanderSpeed() > 0.0f) list.push_back(std::make_unique<WanderBehaviour>(data));
}

WanderBehaviour::WanderBehaviour(BehaviourDataClass& data)
    : BaseBehaviour(data), _rotationSpeed(Config().RotationSpeed()) {
  if (const IEnemySpawnArea* area = Controller().SpawnArea()) {
    _centre = area->Center();
    _wanderRadius = area->WanderRadius();
  }
  _wanderRadiusSquared = _wanderRadius * _wanderRadius;
}

void WanderBehaviour::DoFixedUpdate(float time, float deltaTime) {
  // A reset puts this time back to 0, so the first later update with a positive time chooses
  // afresh.
  if (time > _nextDestinationTime) {
    _nextDestinationTime = time + Rng().Range(Config().MinWanderTimer(), Config().MaxWanderTimer());
    FindDestination();
    AimAtDestination();
  }
  Transform& transform = Controller().TransformCached();
  // The factor is a share of the angle still left, so the turn slows as it nears the target: a
  // rotation speed of 5 with steps of 0.02 covers a tenth of the remainder each step.
  transform.setLocalRotation(
      Quaternion::Slerp(transform.localRotation(), _targetLocalRotation, _rotationSpeed * deltaTime));
}

void WanderBehaviour::FindDestination() {
  if (NavMeshAgent* agent = Controller().Agent()) agent->setSpeed(Model().WanderSpeed());
  const glm::vec3& enemy = Data().EnemyPosition();
  bool found = false;
  // An enemy already outside the circle skips the search, whose steps start from where it stands,
  // and heads straight for a random point inside.
  if (FlatDistanceSquared(enemy, _centre) <= _wanderRadiusSquared) {
    for (int attempt = 0; attempt < MAX_DESTINATION_ATTEMPTS && !found; ++attempt) {
      const glm::vec3 direction =
          Quaternion::AngleAxis(Rng().Range(0.0f, 360.0f), Vector3::Up) * Vector3::Forward;
      const float step = Rng().Range(Config().MinWanderRadius(), Config().WanderRadius());
      const glm::vec3 candidate = enemy + direction * step;
      if (FlatDistanceSquared(candidate, _centre) > _wanderRadiusSquared) continue;
      // The mesh is sampled at the centre's height, while the stored destination keeps the enemy's
      // own height.
      if (!SampleNavMesh(glm::vec3(candidate.x, _centre.y, candidate.z))) continue;
      _nextDestination = glm::vec3(candidate.x, enemy.y, candidate.z);
      found = true;
    }
  }
  // Taken when every attempt failed or none was made; this point is not sampled against the mesh.
  if (!found) _nextDestination = RandomPointInCircle(_centre, _wanderRadius, enemy.y);
  // For an inactive object the destination is still stored, but neither the agent nor the visual
  // is touched.
  if (!Controller().gameObject().activeInHierarchy()) return;
  if (NavMeshAgent* agent = Controller().Agent()) {
    agent->setEnabled(true);
    agent->SetDestination(_nextDestination);
  }
  if (EnemyVisualController* visual = Controller().VisualController()) visual->SetWalking();
}

void WanderBehaviour::AimAtDestination() {
  Transform& transform = Controller().TransformCached();
  glm::vec3 direction = _nextDestination - Data().EnemyPosition();
  // The limit is on the squared length, so it means about 0.00001 units; a shorter vector gives
  // LookRotation no direction, and the present facing is kept.
  if (glm::dot(direction, direction) < 0.0000000001f) direction = transform.forward();
  const glm::quat look = Quaternion::LookRotation(direction, Vector3::Up);
  const Transform* parent = transform.parent();
  // The look rotation is in world space but DoFixedUpdate writes the local one, so the parent's
  // rotation is taken out first.
  _targetLocalRotation = parent != nullptr ? glm::inverse(parent->rotation()) * look : look;
}

}  // namespace burrow
