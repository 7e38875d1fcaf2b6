#pragma once
// The hero's melee attack on foot. There is no attack button: every 0.15 s it looks for enemies
// around the hero and keeps one target, and the distance to it sets the state (nothing near, aware,
// locked on, attacking). While attacking the hero's animator loops the attack; each blow of the clip
// damages every enemy in a box in front of the hero, whoever it is. The weapon is out only while an
// enemy is near, and the range ring shows while a target is locked. While the hero rides the worm it
// is idle.
//
// Targets are enemies that fight the hero on foot; the horde is never targeted, but a blow hits it
// all the same when it stands in the box.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/ref.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tween.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/entities/base_entity_controller.hpp"
#include "game/hero_attack/attack_state.hpp"
#include "game/hero_attack/range_decal.hpp"
#include "game/heroes/hero_controller.hpp"
#include "game/heroes/i_hero_attack_controller.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class Collider;
class HeroesSystem;

class HeroAttackController final : public BaseEntityController, public IHeroAttackController {
 public:
  // Both are added to the hero's attack range.
  static constexpr float LOCK_ON_RANGE = 2.0f;
  static constexpr float AWARENESS_RANGE = 4.5f;
  static constexpr float TARGETING_CHECK_TIC = 0.15f;
  // The attack clip was authored for a stat of 11/15 blows per clip length.
  static constexpr float ATTACK_ANIMATION_SCALAR = 0.73333335f;
  static constexpr float WEAPON_SHOW_DURATION = 0.33f;
  // The ring sits a little inside the reach, so an enemy on its edge is surely hit.
  static constexpr float RANGE_UI_SCALE = 0.9f;
  static constexpr const char* ANIMATOR_IS_ATTACKING = "IsAttacking";
  static constexpr const char* ANIMATOR_ATTACK_SPEED = "AttackSpeed";

  // Scene data, in declaration order. Without _heroController set, the one on this object or above.
  Ref<HeroController> _heroController;
  Ref<RangeDecal> _rangeDecal;
  // x and y half sizes of the blow's box; its z is always half the attack range.
  glm::vec3 _hitBoxHalfExtends{0.6f, 1.0f, 0.75f};
  // Prefab address of the weapon equipped at start; empty for none.
  std::string _initialWeapon;

  // IHeroAttackController
  void Setup(HeroesSystem& heroesSystem) override;
  ISignal<EnemyController*>& TargetChanged() override { return _targetChanged; }
  bool HasLockedOnTarget() const override;
  Transform* CurrentTarget() const override;
  void SetAttackSpeed(float attackSpeed) override;
  void SetAttackRange(float attackRange) override;
  void SetDamageRangeUI() override;
  // IHeroAttack: the blow, called by the attack clip.
  void ExecuteAttack() override;

  // Replaces the weapon in the hero's right hand with the prefab at `assetId` once it is built (a
  // frame later); an unknown address is logged and the weapon in hand stays.
  void EquipWeapon(const std::string& assetId);
  // No target, nothing near.
  void Disengage();
  // One targeting check now (the timer runs one every 0.15 s while the hero is on foot).
  void RunTargeting();

  static float GetLockOnDistance(float attackDistance) { return attackDistance + LOCK_ON_RANGE; }
  static float GetAwarenessDistance(float attackDistance) { return attackDistance + AWARENESS_RANGE; }

  AttackState State() const { return _state; }
  EnemyController* CurrentEnemy() const { return _currentEnemy.Get(); }
  float AttackRange() const { return _attackRange; }
  // Half sizes of the blow's box as they stand.
  const glm::vec3& HitBoxHalfExtends() const { return _hitBoxHalfExtends; }
  Transform* CurrentWeapon() const { return _currentWeapon.Get(); }
  bool IsTargeting() const { return static_cast<bool>(_targetingCheck); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyImplementation() override;

 private:
  void FindHero();
  void OnHeroActive(const bool& active);
  void StartTargeting();
  void StopTargeting();
  void OnTargetingTic();
  void UpdateState(AttackState state);
  void UpdateTarget(EnemyController* enemy);
  void ShowWeapon();
  void ShowRangeUI();
  void OnWeaponLoaded(GameObject& weapon);
  Animator* HeroAnimator() const;
  HeroCharacter* Character() const;
  float CurrentAttackRange() const;
  Callback<void(const bool&)> ActiveCallback();

  Signal<EnemyController*> _targetChanged;
  bool _canAttack = false;
  bool _targetNearby = false;
  bool _targetLockedOn = false;
  bool _isAttacking = false;
  float _attackRange = 1.5f;
  AttackState _state = AttackState::Neutral;
  Ref<Transform> _currentWeapon;
  Ref<EnemyController> _currentEnemy;
  ScheduleHandle _targetingCheck;
  HeroesSystem* _heroesSystem = nullptr;
  Ref<HeroController> _listenedHero;
  Tween _weaponTween;
  std::vector<Collider*> _overlaps;  // reused by every query
};

}  // namespace burrow
