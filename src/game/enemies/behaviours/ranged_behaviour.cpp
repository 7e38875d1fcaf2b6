/*
 * Runs an enemy's thrown attack. The activity check stops the agent, starts the attack animation
 * and opens a wind-up; the clip's event then ends the wind-up and hands a shell to the enemy
 * system's launcher. Until that event the enemy turns towards the predicted landing point, and
 * afterwards towards the hero himself. The target is computed anew at the moment of the throw, so
 * it follows what the hero did during the wind-up.
 */
#include "game/enemies/behaviours/ranged_behaviour.hpp"

#include <glm/geometric.hpp>

#include "engine/math/mathf.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/enemies/i_enemy_projectile_launcher.hpp"

namespace burrow {

void RangedBehaviour::TryAddBehaviour(List& list, BehaviourDataClass& data) {
  const EnemyConfigEntry& row = data.Model().Config();
  if (row.RangedSpeed() > 0.0f && row.RangedDamage() > 0.0f && row.RangedThrowRadius() > 0.0f &&
      row.RangedRadius() > 0.0f && row.RangedLandDelay() > 0.0f && row.RangedAoeRadius() > 0.0f)
    list.push_back(std::make_unique<RangedBehaviour>(data));
}

RangedBehaviour::RangedBehaviour(BehaviourDataClass& data) : BaseBehaviour(data) {
  if (EnemyVisualController* visual = Controller().VisualController())
    visual->OnAttackClipEvent().Observe(Callback<void()>::Bind<&RangedBehaviour::OnAttackClip>(this));
}

void RangedBehaviour::Release() {
  // The callback is built again from the same method and object, which is how the one added in the
  // constructor is identified.
  if (EnemyVisualController* visual = Controller().VisualController())
    visual->OnAttackClipEvent().RemoveObservation(
        Callback<void()>::Bind<&RangedBehaviour::OnAttackClip>(this));
}

bool RangedBehaviour::IsBehaviourActive(float time, float) {
  if (Data().IsNavigating()) return false;
  if (Data().CanTargetHero()) {
    // While the cooldown runs the hero's distance is not looked at, so leaving the ranged radius
    // does not cut a throw short.
    if (time < _cooldownEndTime) return true;
    if (Data().DistanceToHero() < Config().RangedRadius()) {
      if (!_attacking) {
        if (NavMeshAgent* agent = Controller().Agent()) agent->setSpeed(0.0f);
        if (EnemyVisualController* visual = Controller().VisualController())
          visual->SetRangedAttacking(1.0f / Config().RangedSpeed());
        _attacking = true;
      }
      // Set for each new throw, not just the first of a run, so that the aim leads the hero again
      // every time the cooldown is renewed.
      _windUp = true;
      _cooldownEndTime = time + Config().RangedSpeed();
      return true;
    }
  } else {
    // Dropping the cooldown lets a throw begin at once when the hero can be targeted again.
    _cooldownEndTime = 0.0f;
  }
  _attacking = false;
  return false;
}

glm::vec3 RangedBehaviour::PredictTarget() const {
  const glm::vec3& hero = Data().HeroPosition();
  const glm::vec3& velocity = Data().TargetVelocity();
  // A land delay of 1.5 with a prediction of 0.5 leads by 0.75 seconds, so a hero moving at 4
  // along x is aimed at 3 units ahead. The clamp keeps the lead within the flight time.
  const float lead = Config().RangedLandDelay() * Mathf::Clamp01(Config().RangedPrediction());
  return glm::vec3(hero.x + velocity.x * lead, Data().EnemyPosition().y, hero.z + velocity.z * lead);
}

glm::vec3 RangedBehaviour::ThrowTarget() const {
  glm::vec3 target = PredictTarget();
  if (Data().DistanceToHero() <= Config().RangedThrowRadius()) return target;
  const glm::vec3& enemy = Data().EnemyPosition();
  const glm::vec3 offset = target - enemy;
  const float length = glm::length(offset);
  // Rescales the offset to exactly the throw radius: one 10 long with a radius of 6 is multiplied
  // by 0.6. A near-zero offset has no usable direction and would make the division blow up, so the
  // target is then left as it is.
  if (length > BaseBehaviour::MIN_DIRECTION_LENGTH)
    target = enemy + offset * (Config().RangedThrowRadius() / length);
  return target;
}

void RangedBehaviour::DoFixedUpdate(float, float deltaTime) {
  if (!_windUp) {
    TurnTowards(Data().VectorToHeroIgnoreY(), deltaTime);
    return;
  }
  // Measured from the point the shell leaves, and flattened so that the enemy turns without
  // tilting.
  glm::vec3 aim = PredictTarget() - Controller().TargetPoint().position();
  aim.y = 0.0f;
  TurnTowards(aim, deltaTime);
}

void RangedBehaviour::OnAttackClip() {
  if (!_attacking || Data().HeroUnderground()) return;
  // Cleared before the launcher is looked up, so the wind-up ends even when there is none to throw
  // with.
  _windUp = false;
  const glm::vec3 source = Controller().TargetPoint().position();
  const glm::vec3 target = ThrowTarget();
  EnemySystem* system = Controller().System();
  IEnemyProjectileLauncher* launcher = system != nullptr ? system->ProjectileLauncher() : nullptr;
  if (launcher == nullptr) {
    if (system != nullptr) system->ReportMissingProjectileLauncher();
    return;
  }
  launcher->LaunchProjectile(Config().RangedPrefabAddress(), source, target, Config().RangedLandDelay(),
                             Config().RangedDamage(), Config().RangedAoeRadius(), Model());
}

void RangedBehaviour::OnBehaviourReset() {
  _attacking = false;
  _windUp = false;
  _cooldownEndTime = 0.0f;
}

}  // namespace burrow
