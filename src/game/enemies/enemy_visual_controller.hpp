#pragma once
// How an enemy looks doing what its behaviours do: the animator's walking, attacking and movement
// parameters, the pop-in when it appears and the shrink when it dies, and the attack clip's blow
// (raised as OnAttackClipEvent for the melee and ranged behaviours). Every animator call is skipped
// without an animator, so a bare prefab still plays.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/animation/animation_event.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class Animator;
class Context;
class EnemyFxController;
class IEnemyModel;
class NavMeshAgent;
class Renderer;

class EnemyVisualController final : public Behaviour, public AnimationEventReceiver {
 public:
  static constexpr const char* IS_WALKING = "IsWalking";
  static constexpr const char* MOVEMENT = "Movement";
  static constexpr const char* IS_RANGED_ATTACKING = "IsRangedAttacking";
  static constexpr const char* IS_MELEE_ATTACKING = "IsMeleeAttacking";
  static constexpr const char* ATTACK_SPEED = "AttackSpeed";
  // The clip event of the blow or the throw.
  static constexpr const char* ATTACK_CLIP_EVENT = "AttackClipEvent";
  static constexpr float SCALE_DURATION = 0.33f;

  // Scene data, in declaration order. Without them set, the ones on this object or below.
  Ref<Renderer> _renderer;
  Ref<Animator> _animator;
  Ref<NavMeshAgent> _agent;
  // The hit flash, the death puff and the carried item's badge; none played without one.
  Ref<EnemyFxController> _effectsController;
  // Seconds of the attack clips at speed 1.
  float _meleeAttackClipLength = 1.3f;
  float _rangedAttackClipLength = 1.3f;

  // Pops in from nothing when the enemy is on screen, else shows it at its size at once.
  void Setup(IEnemyModel& model, Context* context);
  void OnUpdate();

  void SetIdle();
  void SetWalking();
  // attackRate: 1 / seconds between attacks, so one clip lasts that long.
  void SetMeleeAttacking(float attackRate);
  void SetRangedAttacking(float attackRate);
  void SetScared();
  // A drop below the last health seen plays the hit effect.
  void OnHealthChanged(float health);
  // Shrinks the enemy away; `callback` runs when it has gone (at once without tweens).
  void PlayDeath(std::function<void()> callback);
  void AttackClipEvent();

  ISignal<void>& OnAttackClipEvent() { return _onAttackClipEvent; }
  // The scale the prefab was made at.
  const glm::vec3& BaseScale() const { return _baseScale; }
  Animator* GetAnimator() const;

  bool OnAnimationEvent(const AnimationEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetBools(bool walking, bool melee, bool ranged);

  glm::vec3 _baseScale{1.0f};
  float _lastHealth = 0.0f;
  float _lastMovement = -1.0f;
  Signal<void> _onAttackClipEvent;
  Tween _scaleTween;
};

}  // namespace burrow
