#pragma once
// Where the cargo goes when the hero dies: the hero drops room leaves it in a pile near the place of
// death for a while. The heroes system finds the implementer among the level's systems; without
// one the cargo is simply lost.

#include <glm/vec3.hpp>

namespace burrow {

class IHeroDropSpawner {
 public:
  virtual ~IHeroDropSpawner() = default;

  // Copies the cargo as it is now, so it must run before the cargo is emptied. `isMounted`: the
  // hero died riding the worm; `timeOut`: seconds the drop waits for him.
  virtual void SpawnDrop(const glm::vec3& deathPosition, bool isMounted, float timeOut) = 0;

 protected:
  IHeroDropSpawner() = default;
  IHeroDropSpawner(const IHeroDropSpawner&) = default;
  IHeroDropSpawner& operator=(const IHeroDropSpawner&) = default;
};

}  // namespace burrow
