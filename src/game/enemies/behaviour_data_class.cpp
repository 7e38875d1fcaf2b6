/*
 * Computes one enemy's view of its target from the shared data and its own position. Refresh
 * stores the results and the getters return them unchanged until the next Refresh, whereas getters
 * of shared values read the live shared record. The shared part therefore has to be up to date
 * before Refresh is called.
 */
#include "game/enemies/behaviour_data_class.hpp"

#include <glm/geometric.hpp>

#include "game/enemies/i_enemy_model.hpp"

namespace burrow {

BehaviourDataClass::BehaviourDataClass(const SharedBehaviourData& shared, Context* context,
                                       EnemyController& controller, IEnemyModel& model,
                                       HeroesSystem* heroesSystem, NavigationSystem* navigationSystem)
    : _shared(shared),
      _context(context),
      _controller(controller),
      _model(model),
      _combatType(model.Config().CombatType()),
      _heroesSystem(heroesSystem),
      _navigationSystem(navigationSystem) {}

bool BehaviourDataClass::CanTarget(EnemyCombatType combatType, const SharedBehaviourData& shared) {
  // While mounted only Horde passes, otherwise only Foot, so a Foot enemy loses its target the
  // moment the hero mounts.
  const bool rightActor =
      shared.isMounted ? combatType == EnemyCombatType::Horde : combatType == EnemyCombatType::Foot;
  return rightActor && !shared.heroUnderground && !shared.isNavigating;
}

const glm::vec3& BehaviourDataClass::TargetVelocity() const {
  return _combatType == EnemyCombatType::Horde ? _shared.wormVelocity : _shared.heroVelocity;
}

void BehaviourDataClass::Refresh(const glm::vec3& enemyPosition) {
  _enemyPosition = enemyPosition;
  // Height is dropped, so a hero 3 along x, 4 along z and 10 above is at distance 5.
  _vectorToHeroIgnoreY =
      glm::vec3(_shared.heroPosition.x - enemyPosition.x, 0.0f, _shared.heroPosition.z - enemyPosition.z);
  _distanceToHero = glm::length(_vectorToHeroIgnoreY);
  _canTargetHero = CanTarget(_combatType, _shared);
}

}  // namespace burrow
