#pragma once
// The scene side of the player, as the heroes system needs it: the player manager in the scene
// (input, mounting, the hero and worm controllers) implements it. The heroes system holds it
// without owning it; the scene keeps it alive for the whole level.

#include <glm/vec3.hpp>

#include "game/mvvm/i_observable.hpp"

namespace burrow {

class GameObject;

class IPlayerManager {
 public:
  virtual ~IPlayerManager() = default;

  // Whether the hero rides the worm now (the worm is the actor in control).
  virtual bool IsMounted() const = 0;
  // The hero's and the worm's scene objects; null while one does not exist.
  virtual const GameObject* HeroObject() const = 0;
  virtual const GameObject* WormObject() const = 0;
  // World position of the actor in control: the worm's while mounted, the hero's on foot.
  virtual glm::vec3 ActorInControlPosition() const = 0;
  // Whether the hero's attack has a locked-on target (the player counts as in combat).
  virtual bool HasLockedOnTarget() const = 0;
  // Raised at every change between riding and walking (true: mounted); null where the scene
  // cannot mount, so zones that end on mounting need not poll.
  virtual IObservable<bool>* MountChanges() { return nullptr; }
  // Whether the worm is below the surface (diving, attacking or popping out): nothing on the
  // surface can reach the player then. Without a worm, false.
  virtual bool IsWormUnderground() const { return false; }
  // The velocity the hero's (worm false) or the worm's mover applied in its last frame of input,
  // units per second; zero without one.
  virtual glm::vec3 MoverVelocity(bool worm) const {
    static_cast<void>(worm);
    return glm::vec3(0.0f);
  }

  // The scene half of the death sequence: the hero at his respawn point on foot, the worm reset at
  // its own. Called after cargo and health have been dealt with.
  virtual void RespawnHero() = 0;
  // Damage feedback for a blow of `amount` health points (number, screen tint, camera shake,
  // vibration). Called after the blow, and after the death sequence when the blow was lethal.
  virtual void OnDamaged(float amount) = 0;
  // The hero character's level-up effect.
  virtual void PlayLevelUp() = 0;
  // The hero character's flash as a loot reaches him.
  virtual void PlayLootCollected() = 0;

 protected:
  IPlayerManager() = default;
  IPlayerManager(const IPlayerManager&) = default;
  IPlayerManager& operator=(const IPlayerManager&) = default;
};

}  // namespace burrow
