#pragma once
// What a ranged enemy's throw hands its shell to: the mortar system flies a projectile from its
// prefab, lands it after landDelay seconds and hurts the player within aoeRadius of the target.
// Found among the level's systems; without one a throw fires nothing (logged once).

#include <string>

#include <glm/vec3.hpp>

namespace burrow {

class IEnemyModel;

class IEnemyProjectileLauncher {
 public:
  virtual ~IEnemyProjectileLauncher() = default;
  // Positions in world space; landDelay in seconds; `model` is the thrower.
  virtual void LaunchProjectile(const std::string& prefabAddress, const glm::vec3& origin,
                                const glm::vec3& target, float landDelay, float damage, float aoeRadius,
                                IEnemyModel& model) = 0;

 protected:
  IEnemyProjectileLauncher() = default;
  IEnemyProjectileLauncher(const IEnemyProjectileLauncher&) = default;
  IEnemyProjectileLauncher& operator=(const IEnemyProjectileLauncher&) = default;
};

}  // namespace burrow
