#pragma once
// The circle an enemy belongs to, as its spawner gives it: it wanders inside the wander circle and
// is walked back once it has strayed out of the leash circle. Horizontal (x and z) circles.

#include <glm/vec3.hpp>

namespace burrow {

class IEnemySpawnArea {
 public:
  virtual ~IEnemySpawnArea() = default;
  virtual glm::vec3 Center() const = 0;
  virtual float WanderRadius() const = 0;
  virtual float LeashRadius() const = 0;

 protected:
  IEnemySpawnArea() = default;
  IEnemySpawnArea(const IEnemySpawnArea&) = default;
  IEnemySpawnArea& operator=(const IEnemySpawnArea&) = default;
};

}  // namespace burrow
