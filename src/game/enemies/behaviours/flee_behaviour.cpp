/*
 * Decides when an enemy runs from the hero, where to, and how fast. IsBehaviourActive holds the
 * state: it starts and ends the flight and picks the destination, so it must run before
 * DoFixedUpdate, which only turns and walks there. Flight starts within the start radius and ends
 * beyond the end radius; with a larger end radius the enemy does not flicker between the two.
 */
#include "game/enemies/behaviours/flee_behaviour.hpp"

#include <glm/geometric.hpp>

#include "engine/math/mathf.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"

namespace burrow {

void FleeBehaviour::TryAddBehaviour(List& list, BehaviourDataClass& data) {
  const EnemyConfigEntry& row = data.Model().Config();
  if (row.FleeStartRadius() > 0.0f && row.FleeEndRadius() > 0.0f && row.MaxFleeSpeed() > 0.0f)
    list.push_back(std::make_unique<FleeBehaviour>(data));
}

float FleeBehaviour::Speed(float fleeSpeed, float wanderSpeed, float fleeStartRadius, float fleeEndRadius,
                           float distanceToHero) {
  const float span = fleeEndRadius - fleeStartRadius;
  if (span == 0.0f) return fleeSpeed;
  // With radii 4 and 8, speeds 6 and 2 and distance 5, the fraction is 0.25 and the speed 5; the
  // clamp holds the speed between the two outside the radii.
  const float fraction = Mathf::Clamp01((distanceToHero - fleeStartRadius) / span);
  return fleeSpeed + (wanderSpeed - fleeSpeed) * fraction;
}

FleeBehaviour::FleeBehaviour(BehaviourDataClass& data)
    : BaseBehaviour(data), _fleeStartRadiusSquared(Config().FleeStartRadius() * Config().FleeStartRadius()) {}

bool FleeBehaviour::IsBehaviourActive(float, float) {
  // Comes before the CanTargetHero check, which also fails during navigation but would clear
  // _fleeing; here the flight state is left as it was.
  if (Data().IsNavigating()) return false;
  if (!Data().CanTargetHero()) {
    _fleeing = false;
    return false;
  }
  const float distance = Data().DistanceToHero();
  if (!_fleeing) {
    const float startDamage = Config().FleeStartDamage();
    // Compares health lost: with a maximum of 100 and a start damage of 30, flight needs health of
    // 70 or less. A start damage of 0 makes nearness alone enough.
    if (startDamage > 0.0f && Config().MaxHealth() - Model().Health().Value() < startDamage) return false;
    if (distance > Config().FleeStartRadius()) return false;
    _fleeDestination = FindDestination();
    _fleeing = true;
    return true;
  }
  if (distance > Config().FleeEndRadius()) {
    _fleeing = false;
    return false;
  }
  // The hero has come within the start radius of the destination, so running on would lead to him.
  if (FlatDistanceSquared(Data().HeroPosition(), _fleeDestination) < _fleeStartRadiusSquared)
    _fleeDestination = FindDestination();
  return true;
}

glm::vec3 FleeBehaviour::FindDestination() const {
  const glm::vec3& enemy = Data().EnemyPosition();
  const glm::vec3 fromHero = -Data().VectorToHeroIgnoreY();
  const float length = glm::length(fromHero);
  const glm::vec3 away = length <= MIN_DIRECTION_LENGTH ? glm::vec3(0.0f) : fromHero / length;
  // A tenth beyond the end radius, so arriving ends the flight if the hero stays put: end radius
  // 10 gives a reach of 11.
  const float reach = Config().FleeEndRadius() * 1.1f;
  const glm::vec3 ahead = enemy + away * reach;
  if (SampleNavMesh(ahead)) return ahead;
  // From 3 units away with a reach of 11, this point lies 8 units past the hero.
  const glm::vec3 behind = enemy - away * reach;
  if (SampleNavMesh(behind)) return behind;
  const IEnemySpawnArea* area = Controller().SpawnArea();
  if (area == nullptr) return enemy;
  return RandomPointInCircle(area->Center(), area->WanderRadius(), enemy.y);
}

void FleeBehaviour::DoFixedUpdate(float, float deltaTime) {
  TurnTowards(_fleeDestination - Data().EnemyPosition(), deltaTime);
  const float speed = Speed(Model().FleeSpeed(), Model().WanderSpeed(), Config().FleeStartRadius(),
                            Config().FleeEndRadius(), Data().DistanceToHero());
  WalkTo(_fleeDestination, speed);
}

}  // namespace burrow
