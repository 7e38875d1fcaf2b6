#pragma once
// The part of the world every enemy sees alike: where the hero is and what he is doing. Refreshed
// once per physics step by the enemy system, before any enemy reads it.

#include <glm/vec3.hpp>

namespace burrow {

class HeroesSystem;
class NavigationSystem;

struct SharedBehaviourData {
  glm::vec3 heroPosition{0.0f};
  // The worm is below the surface: nobody can reach the player.
  bool heroUnderground = false;
  // A camera navigation shows something: enemies leave the player alone.
  bool isNavigating = false;
  // The hero rides the worm.
  bool isMounted = false;
  // Velocities of the hero's and the worm's movers in their last frame of input (shells lead them).
  glm::vec3 heroVelocity{0.0f};
  glm::vec3 wormVelocity{0.0f};

  // Either system may be null (a level without them): the hero then stands at the origin on foot.
  void Refresh(const HeroesSystem* heroesSystem, const NavigationSystem* navigationSystem);
};

}  // namespace burrow
