/*
 * Holds the movement and geometry helpers the concrete behaviours share. They act on the enemy's
 * transform, agent and visual through its controller, and take speeds and limits from the caller
 * or the config row. The references are taken from the data record once, at construction, so that
 * record and what it refers to must outlive the behaviour.
 */
#include "game/enemies/behaviours/base_behaviour.hpp"

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_visual_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"

namespace burrow {

BaseBehaviour::BaseBehaviour(BehaviourDataClass& data)
    : _data(data), _controller(data.Controller()), _model(data.Model()), _config(data.Model().Config()) {}

Random& BaseBehaviour::Rng() const {
  return Random::Default();
}

void BaseBehaviour::TurnTowards(const glm::vec3& direction, float deltaTime) const {
  Transform& transform = _controller.TransformCached();
  // A near-zero vector gives no usable rotation, as when the enemy stands on its destination, so
  // the current facing is used instead.
  const glm::vec3 facing = glm::length(direction) <= MIN_DIRECTION_LENGTH ? transform.forward() : direction;
  const glm::quat target = Quaternion::LookRotation(facing);
  // The factor is a share of the remaining turn: speed 5 with a 0.02 s step covers a tenth of it,
  // so the turn slows as it nears the target.
  transform.setRotation(Quaternion::Slerp(transform.rotation(), target, _config.RotationSpeed() * deltaTime));
}

bool BaseBehaviour::WalkTo(const glm::vec3& point, float speed) const {
  // Stays false when the object is inactive or has no agent, though the walking pose is set even
  // then.
  bool walking = false;
  if (_controller.gameObject().activeInHierarchy()) {
    if (NavMeshAgent* agent = _controller.Agent()) {
      agent->setEnabled(true);
      walking = agent->SetDestination(point);
      agent->setSpeed(speed);
    }
  }
  if (EnemyVisualController* visual = _controller.VisualController()) visual->SetWalking();
  return walking;
}

std::optional<glm::vec3> BaseBehaviour::SampleNavMesh(const glm::vec3& point) const {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return std::nullopt;
  const NavMeshAgent* agent = _controller.Agent();
  // An agent limits the search to the areas it may walk; without one every area counts.
  const int mask = agent != nullptr ? agent->areaMask() : kNavAllAreas;
  const std::optional<NavMeshHit> hit =
      Navigation::Get(*engine).SamplePosition(point, NAV_MESH_MISS_TOLERANCE, mask);
  if (!hit) return std::nullopt;
  return hit->position;
}

float BaseBehaviour::FlatDistanceSquared(const glm::vec3& a, const glm::vec3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  // Left squared to save a root, so callers compare with squared radii: offsets of 3 and 4 give
  // 25.
  return dx * dx + dz * dz;
}

glm::vec3 BaseBehaviour::RandomPointInCircle(const glm::vec3& centre, float radius, float height) const {
  const glm::vec2 offset = Rng().InsideUnitCircle() * radius;
  // The disc's y becomes world z, as the circle lies flat on the ground.
  return glm::vec3(centre.x + offset.x, height, centre.z + offset.y);
}

}  // namespace burrow
