#pragma once
// The world as one enemy's behaviours see it: the shared part (the hero, refreshed once per physics
// step for everybody) and this enemy's own (its position, the horizontal way and distance to the
// hero, and whether it may go for him now), refreshed by its own step before its behaviours run.

#include <glm/vec3.hpp>

#include "game/enemies/enemy_combat_type.hpp"
#include "game/enemies/shared_behaviour_data.hpp"

namespace burrow {

class Context;
class EnemyController;
class HeroesSystem;
class IEnemyModel;
class NavigationSystem;

class BehaviourDataClass {
 public:
  // Everything must outlive the record (the level's systems, the shared part, the enemy).
  BehaviourDataClass(const SharedBehaviourData& shared, Context* context, EnemyController& controller,
                     IEnemyModel& model, HeroesSystem* heroesSystem, NavigationSystem* navigationSystem);

  // A Horde enemy goes for the worm, a Foot enemy for the hero on foot; neither while the worm is
  // underground or a camera navigation runs.
  static bool CanTarget(EnemyCombatType combatType, const SharedBehaviourData& shared);

  // This enemy's part, from where it stands now.
  void Refresh(const glm::vec3& enemyPosition);

  const SharedBehaviourData& Shared() const { return _shared; }
  const glm::vec3& HeroPosition() const { return _shared.heroPosition; }
  bool HeroUnderground() const { return _shared.heroUnderground; }
  bool IsNavigating() const { return _shared.isNavigating; }
  bool IsMounted() const { return _shared.isMounted; }
  // The velocity the enemy's target moves at: the worm's for Horde, the hero's for Foot.
  const glm::vec3& TargetVelocity() const;

  const glm::vec3& EnemyPosition() const { return _enemyPosition; }
  const glm::vec3& VectorToHeroIgnoreY() const { return _vectorToHeroIgnoreY; }
  float DistanceToHero() const { return _distanceToHero; }
  bool CanTargetHero() const { return _canTargetHero; }

  Context* GetContext() const { return _context; }
  EnemyController& Controller() const { return _controller; }
  IEnemyModel& Model() const { return _model; }
  EnemyCombatType CombatType() const { return _combatType; }
  HeroesSystem* Heroes() const { return _heroesSystem; }
  NavigationSystem* Navigation() const { return _navigationSystem; }

 private:
  const SharedBehaviourData& _shared;
  Context* _context;
  EnemyController& _controller;
  IEnemyModel& _model;
  EnemyCombatType _combatType;
  HeroesSystem* _heroesSystem;
  NavigationSystem* _navigationSystem;
  glm::vec3 _enemyPosition{0.0f};
  glm::vec3 _vectorToHeroIgnoreY{0.0f};
  float _distanceToHero = 0.0f;
  bool _canTargetHero = false;
};

}  // namespace burrow
