/*
 * Each frame, turns the object part of the way towards the hero while he is within the detection
 * radius, and leaves its rotation alone otherwise.
 */
#include "game/enemies/survivor_behaviour.hpp"

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/time/time.hpp"

namespace burrow {

void SurvivorBehaviour::Start() {
  if (!_heroTransform) Debug::LogError("Hero reference is not assigned!");
}

void SurvivorBehaviour::Update() {
  const Transform* hero = _heroTransform.Get();
  if (hero == nullptr) return;
  const glm::vec3 toHero = hero->position() - transform().position();
  const float distance = glm::length(toHero);
  // A zero distance has no direction, and the division below would give NaN.
  if (distance > _detectionRadius || distance <= 0.0f) return;
  Engine* engine = Engine::Current();
  const float deltaTime = engine != nullptr ? engine->time().deltaTime() : 0.0f;
  const glm::quat look = Quaternion::LookRotation(toHero / distance);
  // At speed 5 and a frame of 0.02 s the factor is 0.1, so the turn eases out as it nears the
  // hero.
  transform().setRotation(Quaternion::Lerp(transform().rotation(), look, _rotationSpeed * deltaTime));
}

}  // namespace burrow
