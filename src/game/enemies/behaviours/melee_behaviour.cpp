/*
 * Runs an enemy's close attack in two halves. The activity check starts a swing and its cooldown,
 * and the damage is dealt later, when the model's attack clip raises its event. The attacking flag
 * joins the halves: the clip's event is ignored unless a swing has begun. The constructor binds
 * this object to the event and Release unbinds it, so Release has to run before the object is
 * destroyed.
 */
#include "game/enemies/behaviours/melee_behaviour.hpp"

#include <algorithm>

#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {

void MeleeBehaviour::TryAddBehaviour(List& list, BehaviourDataClass& data) {
  const EnemyConfigEntry& row = data.Model().Config();
  if (row.MeleeSpeed() > 0.0f && row.MeleeDamage() > 0.0f && row.MeleeDamageRadius() > 0.0f &&
      row.MeleeRadius() > 0.0f)
    list.push_back(std::make_unique<MeleeBehaviour>(data));
}

MeleeBehaviour::MeleeBehaviour(BehaviourDataClass& data)
    : BaseBehaviour(data), _heroesSystem(data.Heroes()), _meleeRadius(Config().MeleeRadius()) {
  if (EnemyVisualController* visual = Controller().VisualController())
    visual->OnAttackClipEvent().Observe(Callback<void()>::Bind<&MeleeBehaviour::OnAttackClip>(this));
  // The distance is only ever lowered, so that the agent comes to rest inside the reach tested by
  // IsBehaviourActive: with a reach of 2 it stops at 1.8 or nearer.
  if (NavMeshAgent* agent = Controller().Agent())
    agent->setStoppingDistance(std::min(agent->stoppingDistance(), _meleeRadius * 0.9f));
}

void MeleeBehaviour::Release() {
  if (EnemyVisualController* visual = Controller().VisualController())
    visual->OnAttackClipEvent().RemoveObservation(
        Callback<void()>::Bind<&MeleeBehaviour::OnAttackClip>(this));
}

bool MeleeBehaviour::IsBehaviourActive(float time, float) {
  if (Data().IsNavigating()) return false;
  if (!Data().CanTargetHero()) {
    _cooldownEndTime = 0.0f;
    return false;
  }
  // A swing under way holds the behaviour until its cooldown ends, even if the hero steps out of
  // reach: one begun at 10 with a meleeSpeed of 1.5 holds until 11.5.
  if (time < _cooldownEndTime) return true;
  if (Data().DistanceToHero() >= _meleeRadius) {
    _attacking = false;
    return false;
  }
  // Only the first swing of a run stops the agent and starts the animation; later ones just renew
  // the cooldown. MeleeSpeed is a time per swing, so the visual gets its inverse (2 gives 0.5),
  // and TryAddBehaviour has ruled out zero.
  if (!_attacking) {
    if (NavMeshAgent* agent = Controller().Agent()) agent->setSpeed(0.0f);
    if (EnemyVisualController* visual = Controller().VisualController())
      visual->SetMeleeAttacking(1.0f / Config().MeleeSpeed());
    _attacking = true;
  }
  _cooldownEndTime = time + Config().MeleeSpeed();
  return true;
}

void MeleeBehaviour::DoFixedUpdate(float, float deltaTime) {
  TurnTowards(Data().VectorToHeroIgnoreY(), deltaTime);
}

void MeleeBehaviour::OnAttackClip() {
  if (!_attacking || Model().Dead() || Model().Freed()) return;
  // Distance is measured again here because the hero may have moved since the swing began.
  if (Data().DistanceToHero() >= Config().MeleeDamageRadius() || Data().HeroUnderground()) return;
  if (_heroesSystem != nullptr) _heroesSystem->DealHeroDamage(Config().MeleeDamage());
}

void MeleeBehaviour::OnBehaviourReset() {
  _attacking = false;
  _cooldownEndTime = 0.0f;
}

}  // namespace burrow
