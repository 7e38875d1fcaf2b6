/*
 * Turns an enemy's state into what is seen, through animator parameters, a scale tween and calls
 * to the effects controller. Setup has to run each time the enemy comes back from its pool, since
 * it resets the remembered health and movement and starts the scale afresh. The pop-in and the
 * death shrink share one tween handle, and each kills what is running before it starts. The attack
 * clip's event comes in through OnAnimationEvent and goes out as a signal.
 */
#include "game/enemies/enemy_visual_controller.hpp"

#include <glm/geometric.hpp>

#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/enemies/enemy_fx_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"

namespace burrow {

void EnemyVisualController::Awake() {
  // Read here, before any tween has touched it: after a death the scale is zero, so Setup could
  // not learn the right size from the transform.
  _baseScale = transform().localScale();
  // Only references the scene left empty are looked up: the animator and effects from this object
  // downwards, the agent from here upwards.
  if (!_animator) _animator = gameObject().GetComponentInChildren<Animator>(true);
  if (!_agent) _agent = gameObject().GetComponentInParent<NavMeshAgent>();
  if (!_effectsController) _effectsController = gameObject().GetComponentInChildren<EnemyFxController>(true);
}

Animator* EnemyVisualController::GetAnimator() const {
  return _animator.Get();
}

void EnemyVisualController::Setup(IEnemyModel& model, Context* context) {
  if (EnemyFxController* fx = _effectsController.Get()) fx->Setup(model, context);
  // Starts from the model's present health, so the first report is not mistaken for a hit by
  // comparison with the previous life.
  _lastHealth = model.Health().Value();
  // A speed is never negative, so the first OnUpdate is sure to differ and write the parameter.
  _lastMovement = -1.0f;
  _scaleTween.Kill();
  Renderer* renderer = _renderer.Get();
  // Without a tween runner nothing would grow the enemy back from zero, so it takes its full size
  // at once, as it does when not visible.
  if (renderer == nullptr || !renderer->isVisible() || Tweens::Current() == nullptr) {
    transform().setLocalScale(_baseScale);
    return;
  }
  transform().setLocalScale(glm::vec3(0.0f));
  _scaleTween = DOScale(transform(), _baseScale, SCALE_DURATION).SetEase(Ease::InBack);
}

void EnemyVisualController::OnUpdate() {
  Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  const NavMeshAgent* agent = _agent.Get();
  const float movement =
      agent != nullptr && agent->isActiveAndEnabled() ? glm::length(agent->velocity()) : 0.0f;
  // A thousand standing enemies would otherwise look their parameter up every frame for nothing.
  if (movement == _lastMovement) return;
  _lastMovement = movement;
  animator->SetFloat(MOVEMENT, movement);
}

// Writes all three flags together, so moving to one state clears the others.
void EnemyVisualController::SetBools(bool walking, bool melee, bool ranged) {
  Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  animator->SetBool(IS_WALKING, walking);
  animator->SetBool(IS_MELEE_ATTACKING, melee);
  animator->SetBool(IS_RANGED_ATTACKING, ranged);
}

void EnemyVisualController::SetIdle() {
  SetBools(false, false, false);
}

void EnemyVisualController::SetWalking() {
  SetBools(true, false, false);
}

void EnemyVisualController::SetMeleeAttacking(float attackRate) {
  // Clip length times rate gives the playback speed: a 1.3 second clip at 0.5 attacks per second
  // plays at 0.65 and so lasts 2 seconds.
  if (Animator* animator = _animator.Get())
    animator->SetFloat(ATTACK_SPEED, _meleeAttackClipLength * attackRate);
  SetBools(false, true, false);
}

void EnemyVisualController::SetRangedAttacking(float attackRate) {
  if (Animator* animator = _animator.Get())
    animator->SetFloat(ATTACK_SPEED, _rangedAttackClipLength * attackRate);
  SetBools(false, false, true);
}

// There is no parameter for fear: the melee flag is used with walking off, and the attack speed
// stays as last set.
void EnemyVisualController::SetScared() {
  Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  animator->SetBool(IS_WALKING, false);
  animator->SetBool(IS_MELEE_ATTACKING, true);
}

void EnemyVisualController::OnHealthChanged(float health) {
  // Healing only moves the mark: 50 to 40 plays the effect, 40 to 45 does not, and 45 to 42 does
  // again.
  if (health < _lastHealth) {
    if (EnemyFxController* fx = _effectsController.Get()) fx->PlayDamage();
  }
  _lastHealth = health;
}

void EnemyVisualController::PlayDeath(std::function<void()> callback) {
  // The enemy may die while still popping in; two tweens would otherwise pull the same scale in
  // opposite directions.
  _scaleTween.Kill();
  if (EnemyFxController* fx = _effectsController.Get()) fx->PlayDeath();
  // Here the callback runs before PlayDeath returns, so callers must be ready for the death to end
  // within the call.
  if (Tweens::Current() == nullptr) {
    transform().setLocalScale(glm::vec3(0.0f));
    if (callback) callback();
    return;
  }
  // The callback moves into the tween and runs on completion, 0.33 seconds later by tween time.
  _scaleTween = DOScale(transform(), glm::vec3(0.0f), SCALE_DURATION)
                    .SetEase(Ease::OutBack)
                    .OnComplete([callback = std::move(callback)] {
                      if (callback) callback();
                    });
}

void EnemyVisualController::AttackClipEvent() {
  _onAttackClipEvent.Notify();
}

bool EnemyVisualController::OnAnimationEvent(const AnimationEvent& event) {
  // False reports that the event was not handled here.
  if (event.functionName != ATTACK_CLIP_EVENT) return false;
  AttackClipEvent();
  return true;
}

void EnemyVisualController::OnDisable() {
  // A pooled enemy keeps nothing running; it is set up afresh when it comes back.
  _scaleTween.Kill();
}

}  // namespace burrow
