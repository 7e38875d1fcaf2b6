/*
 * Copies what the camera navigation and the player report into plain fields, so that code reading
 * them after Refresh needs neither system.
 */
#include "game/enemies/shared_behaviour_data.hpp"

#include "game/camera/navigation_system.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {

void SharedBehaviourData::Refresh(const HeroesSystem* heroesSystem,
                                  const NavigationSystem* navigationSystem) {
  isNavigating = navigationSystem != nullptr && navigationSystem->IsNavigating();
  const IPlayerManager* player = heroesSystem != nullptr ? heroesSystem->PlayerManager() : nullptr;
  // The navigation flag is already set by now, so it holds with or without a player; the other
  // fields are reset so that nothing from an earlier step lingers.
  if (player == nullptr) {
    heroPosition = glm::vec3(0.0f);
    heroUnderground = false;
    isMounted = false;
    heroVelocity = wormVelocity = glm::vec3(0.0f);
    return;
  }
  heroPosition = player->ActorInControlPosition();
  heroUnderground = player->IsWormUnderground();
  isMounted = player->IsMounted();
  heroVelocity = player->MoverVelocity(false);
  wormVelocity = player->MoverVelocity(true);
}

}  // namespace burrow
