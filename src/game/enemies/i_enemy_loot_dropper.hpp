#pragma once
// Where a dying enemy's loot comes from: the loot system scatters the model's drops around a point.
// The enemy controller finds the implementer among the level's systems; without one an enemy dies
// without loot.

#include <glm/vec3.hpp>

namespace burrow {

class IEnemyModel;

class IEnemyLootDropper {
 public:
  virtual ~IEnemyLootDropper() = default;
  // `model` is the dead enemy; its drop lists say what falls.
  virtual void DropLoot(const glm::vec3& position, IEnemyModel& model) = 0;

 protected:
  IEnemyLootDropper() = default;
  IEnemyLootDropper(const IEnemyLootDropper&) = default;
  IEnemyLootDropper& operator=(const IEnemyLootDropper&) = default;
};

}  // namespace burrow
