#pragma once
// Where a spawner puts a new enemy: a random direction on the ground, a random distance in the spawn
// ring but short of the first wall by the enemy's radius, then the nearest point of the enemy's
// ground on the navigation mesh.

#include <glm/vec3.hpp>

namespace burrow {

class Navigation;
class Physics;
class Random;

class SpawnUtils {
 public:
  // A horizontal direction of length 1, or zero when the random draw had no horizontal part.
  static glm::vec3 RandomFlatDirection(Random& random);

  // The spawn point around `center` for an enemy of `enemyRadius` (world units) walking on
  // `areaMask`. Without physics there are no walls; without navigation, or when the mesh has
  // nothing of that ground within `maxSpawnRadius` of the candidate, the candidate itself. A wall
  // nearer than the radius leaves the enemy at the centre, never behind the wall.
  static glm::vec3 SampleAndCalculateSpawnPosition(float enemyRadius, float minSpawnRadius,
                                                   float maxSpawnRadius, const glm::vec3& center,
                                                   int areaMask, Physics* physics,
                                                   const Navigation* navigation, Random& random);

  // The same, with the running engine's physics and navigation.
  static glm::vec3 SampleAndCalculateSpawnPosition(float enemyRadius, float minSpawnRadius,
                                                   float maxSpawnRadius, const glm::vec3& center,
                                                   int areaMask, Random& random);
};

}  // namespace burrow
