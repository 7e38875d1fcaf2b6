/*
 * Picks a spawn point in one pass: a direction, the free distance along it, a random distance
 * within that, then a snap to the navigation mesh. The shorter overload only looks up the running
 * engine's services and hands them to the full one, which copes with either being null.
 */
#include "game/spawners/spawn_utils.hpp"

#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/random/random.hpp"

namespace burrow {
namespace {

constexpr float MIN_FLAT_LENGTH = 0.00001f;

}  // namespace

glm::vec3 SpawnUtils::RandomFlatDirection(Random& random) {
  const glm::vec3 point = random.InsideUnitSphere();
  const glm::vec3 flat(point.x, 0.0f, point.z);
  const float length = glm::length(flat);
  // A draw pointing almost straight up or down has no usable heading, and dividing by its tiny
  // length would be meaningless; the zero vector makes the caller use the centre itself as the
  // candidate.
  if (length <= MIN_FLAT_LENGTH) return glm::vec3(0.0f);
  return flat / length;
}

glm::vec3 SpawnUtils::SampleAndCalculateSpawnPosition(float enemyRadius, float minSpawnRadius,
                                                      float maxSpawnRadius, const glm::vec3& center,
                                                      int areaMask, Physics* physics,
                                                      const Navigation* navigation, Random& random) {
  const glm::vec3 direction = RandomFlatDirection(random);
  float reach = maxSpawnRadius;
  RaycastHit hit;
  if (physics != nullptr && direction != glm::vec3(0.0f) && maxSpawnRadius > 0.0f &&
      physics->Raycast(center, direction, maxSpawnRadius, Physics::kDefaultRaycastLayers, hit)) {
    reach = hit.distance;
  }
  // A wall nearer than the enemy is wide would put it through the wall.
  reach = std::max(reach - enemyRadius, 0.0f);
  // The lower bound is capped so the range never turns over. For radius 0.5 and a ring of 3 to 8,
  // a wall at 6 gives 3 to 5.5, a wall at 2 gives exactly 1.5, and no wall gives 3 to 7.5.
  const float distance = random.Range(std::min(minSpawnRadius, reach), reach);
  const glm::vec3 candidate = center + direction * distance;
  if (navigation == nullptr) return candidate;
  const std::optional<NavMeshHit> sampled = navigation->SamplePosition(candidate, maxSpawnRadius, areaMask);
  return sampled ? sampled->position : candidate;
}

glm::vec3 SpawnUtils::SampleAndCalculateSpawnPosition(float enemyRadius, float minSpawnRadius,
                                                      float maxSpawnRadius, const glm::vec3& center,
                                                      int areaMask, Random& random) {
  Engine* engine = Engine::Current();
  Physics* physics = engine != nullptr ? engine->GetService<Physics>() : nullptr;
  const Navigation* navigation = engine != nullptr ? engine->GetService<Navigation>() : nullptr;
  return SampleAndCalculateSpawnPosition(enemyRadius, minSpawnRadius, maxSpawnRadius, center, areaMask,
                                         physics, navigation, random);
}

}  // namespace burrow
