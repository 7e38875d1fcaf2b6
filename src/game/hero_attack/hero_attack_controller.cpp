/*
 * Runs the hero's on-foot attack from the hero's active flag. Once OnEnable has subscribed,
 * OnHeroActive either starts a loop that repeats RunTargeting on a timer, or stops it and
 * disengages. Each check picks an enemy and feeds UpdateState and UpdateTarget, which drive the
 * animator, the weapon's scale, the range ring and the change signal. Damage is separate: the
 * animation calls ExecuteAttack, which hits what its own box query finds, regardless of the chosen
 * target. Setup must supply the heroes system before blows do damage.
 */
#include "game/hero_attack/hero_attack_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/collider.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/enemies/enemy_combat_type.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {

void HeroAttackController::Awake() {
  FindHero();
}

void HeroAttackController::FindHero() {
  if (!_heroController)
    _heroController = Ref<HeroController>(gameObject().GetComponentInParent<HeroController>());
}

Callback<void(const bool&)> HeroAttackController::ActiveCallback() {
  return Callback<void(const bool&)>::Bind<&HeroAttackController::OnHeroActive>(this);
}

void HeroAttackController::OnEnable() {
  FindHero();
  // Setup calls this again on an object already enabled; the check keeps the hero from being
  // observed twice.
  if (_listenedHero) return;
  HeroController* hero = _heroController.Get();
  if (hero == nullptr) return;
  hero->IsActive().Observe(ActiveCallback());
  _listenedHero = Ref<HeroController>(hero);
}

void HeroAttackController::OnDisable() {
  StopTargeting();
  // Uses the hero actually subscribed to, since the public _heroController may have been set to
  // another meanwhile.
  if (HeroController* hero = _listenedHero.Get()) hero->IsActive().RemoveObservation(ActiveCallback());
  _listenedHero = {};
}

void HeroAttackController::OnDestroyImplementation() {
  StopTargeting();
  _weaponTween.Kill();
}

void HeroAttackController::Setup(HeroesSystem& heroesSystem) {
  _heroesSystem = &heroesSystem;
  // The scene may name the hero only after this object woke up.
  if (isActiveAndEnabled()) OnEnable();
  if (HeroCharacter* character = Character()) character->SetAttackController(this);
  if (!_initialWeapon.empty()) EquipWeapon(_initialWeapon);
}

HeroCharacter* HeroAttackController::Character() const {
  HeroController* hero = _heroController.Get();
  return hero != nullptr ? hero->Character() : nullptr;
}

Animator* HeroAttackController::HeroAnimator() const {
  const HeroCharacter* character = Character();
  return character != nullptr ? character->GetAnimator() : nullptr;
}

// The model's range wins once Setup has run; before that the last value given to SetAttackRange,
// or 1.5 at first, is used.
float HeroAttackController::CurrentAttackRange() const {
  return _heroesSystem != nullptr ? _heroesSystem->HeroModel().AttackRange().Value() : _attackRange;
}

bool HeroAttackController::HasLockedOnTarget() const {
  const EnemyController* enemy = _currentEnemy.Get();
  return _canAttack && enemy != nullptr && enemy->gameObject().activeInHierarchy() &&
         (_state == AttackState::LockOn || _state == AttackState::Attacking);
}

Transform* HeroAttackController::CurrentTarget() const {
  EnemyController* enemy = _currentEnemy.Get();
  return enemy != nullptr ? &enemy->transform() : nullptr;
}

void HeroAttackController::SetAttackSpeed(float attackSpeed) {
  // A stat of 1.5 sets the parameter to about 1.1.
  if (Animator* animator = HeroAnimator())
    animator->SetFloat(ANIMATOR_ATTACK_SPEED, attackSpeed * ATTACK_ANIMATION_SCALAR);
}

void HeroAttackController::SetAttackRange(float attackRange) {
  _attackRange = attackRange;
  // A range of 2 gives 1 here, and a ring of 2 × 0.9 = 1.8 below.
  _hitBoxHalfExtends.z = attackRange * 0.5f;
  // A ring already out grows with an upgrade instead of waiting for the next dismount.
  RangeDecal* ring = _rangeDecal.Get();
  if (ring != nullptr && ring->Target() == &transform())
    ring->Follow(&transform(), _attackRange * RANGE_UI_SCALE);
}

void HeroAttackController::SetDamageRangeUI() {
  RangeDecal* ring = _rangeDecal.Get();
  if (ring == nullptr) return;
  ring->Follow(&transform(), _attackRange * RANGE_UI_SCALE);
  ShowRangeUI();
}

void HeroAttackController::ShowRangeUI() {
  RangeDecal* ring = _rangeDecal.Get();
  // While a harpoon has the ring it is not this attack's to hide.
  if (ring == nullptr || ring->Target() != &transform()) return;
  ring->Show(HasLockedOnTarget());
}

void HeroAttackController::OnHeroActive(const bool& active) {
  // Set before the rest, as StartTargeting and the ring's lock test read it. Stopping even when
  // the hero turns active cancels a pending timer, so two loops do not run side by side.
  _canAttack = active;
  StopTargeting();
  if (active) {
    StartTargeting();
    return;
  }
  Disengage();
}

// Checks at once, then arms a one-shot timer whose tick calls this again. The flag is read after
// the check, so if a listener makes the hero inactive during it, no new timer is armed.
void HeroAttackController::StartTargeting() {
  RunTargeting();
  Engine* engine = Engine::Current();
  if (!_canAttack || engine == nullptr) return;
  const Ref<HeroAttackController> self(this);
  _targetingCheck = Scheduler::Get(*engine).WaitForSeconds(TARGETING_CHECK_TIC, [self] {
    if (self) self->OnTargetingTic();
  });
}

void HeroAttackController::OnTargetingTic() {
  // Drops the spent handle first, so that a stop during the check has nothing to cancel.
  _targetingCheck = {};
  StartTargeting();
}

void HeroAttackController::StopTargeting() {
  if (!_targetingCheck) return;
  if (Engine* engine = Engine::Current()) Scheduler::Get(*engine).Cancel(_targetingCheck);
  _targetingCheck = {};
}

// With a range of 1.5, Attacking ends at 1.5 and LockOn at 3.5; beyond that is Aware, with the
// search sphere at 6. A living target inside the attack range skips the search; once it leaves or
// dies, the nearest on-foot enemy is chosen afresh, which may be the same one if it only stepped
// back.
void HeroAttackController::RunTargeting() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  const float range = CurrentAttackRange();
  const glm::vec3 position = transform().position();

  // The target within reach is kept even when another enemy comes nearer: no flicker between two.
  if (EnemyController* target = _currentEnemy.Get()) {
    IEnemyModel* model = target->Model();
    if (model != nullptr && model->Health().Value() > 0.0f &&
        glm::distance(position, target->transform().position()) <= range) {
      UpdateState(AttackState::Attacking);
      return;
    }
  }

  Physics::Get(*engine).OverlapSphere(position, GetAwarenessDistance(range), Physics::kAllLayers, _overlaps);
  EnemyController* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (Collider* collider : _overlaps) {
    if (!collider->gameObject().activeInHierarchy()) continue;
    auto* enemy = collider->GetComponent<EnemyController>();
    if (enemy == nullptr) continue;
    IEnemyModel* model = enemy->Model();
    // A dead enemy keeps its collider through the first frames of its death: not worth a look.
    if (model == nullptr || model->Dead() || model->Config().CombatType() != EnemyCombatType::Foot) continue;
    const float distance = glm::distance(position, enemy->transform().position());
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = enemy;
      nearestDistance = distance;
    }
  }

  if (nearest == nullptr) {
    UpdateState(AttackState::Neutral);
    UpdateTarget(nullptr);
    return;
  }
  if (nearestDistance <= range) {
    UpdateState(AttackState::Attacking);
  } else if (nearestDistance <= GetLockOnDistance(range)) {
    UpdateState(AttackState::LockOn);
  } else {
    // No upper bound is tested: a large collider can touch the sphere while its enemy's position
    // lies farther out.
    UpdateState(AttackState::Aware);
  }
  // Comes after UpdateState, so when both change, listeners hear twice, first with the previous
  // enemy and then with this one.
  UpdateTarget(nearest);
}

void HeroAttackController::UpdateState(AttackState state) {
  if (state == _state) return;
  _state = state;
  _targetNearby = state != AttackState::Neutral;
  _targetLockedOn = state == AttackState::LockOn || state == AttackState::Attacking;
  _isAttacking = state == AttackState::Attacking;
  if (Animator* animator = HeroAnimator()) {
    // The speed is written before the flag, so the attack loop starts at the current stat.
    if (_isAttacking && _heroesSystem != nullptr)
      animator->SetFloat(ANIMATOR_ATTACK_SPEED,
                         _heroesSystem->HeroModel().AttackSpeed().Value() * ATTACK_ANIMATION_SCALAR);
    animator->SetBool(ANIMATOR_IS_ATTACKING, _isAttacking);
  }
  ShowWeapon();
  ShowRangeUI();
  _targetChanged.Notify(_currentEnemy.Get());
}

void HeroAttackController::UpdateTarget(EnemyController* enemy) {
  if (enemy == _currentEnemy.Get()) return;
  _currentEnemy = Ref<EnemyController>(enemy);
  ShowRangeUI();
  _targetChanged.Notify(enemy);
}

void HeroAttackController::Disengage() {
  UpdateState(AttackState::Neutral);
  UpdateTarget(nullptr);
}

void HeroAttackController::EquipWeapon(const std::string& assetId) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  const HeroCharacter* character = Character();
  Transform* hand = character != nullptr ? character->RightHandTransform() : nullptr;
  const Ref<HeroAttackController> self(this);
  Assets::Get(*engine).InstantiateAsync(
      assetId, hand,
      [self](GameObject& weapon) {
        // The controller may be destroyed during the load; the weapon then has no owner and is
        // removed.
        if (!self) {
          weapon.scene().Destroy(weapon);
          return;
        }
        self->OnWeaponLoaded(weapon);
      },
      [](std::string_view address) {
        Debug::LogError("Failed to load equipment from address: " + std::string(address));
      });
}

// The old weapon goes only now that its replacement exists, and its tween is killed first because
// it scales that transform. The hand is looked up again, as it may have changed or vanished during
// the load. The scale starts at 0 so that ShowWeapon can grow the weapon if an enemy is near.
void HeroAttackController::OnWeaponLoaded(GameObject& weapon) {
  if (Transform* previous = _currentWeapon.Get()) {
    _weaponTween.Kill();
    previous->gameObject().scene().Destroy(previous->gameObject());
  }
  const HeroCharacter* character = Character();
  Transform* hand = character != nullptr ? character->RightHandTransform() : nullptr;
  Transform& held = weapon.transform();
  held.SetParent(hand != nullptr ? hand : &transform(), false);
  held.setLocalPosition(glm::vec3(0.0f));
  held.setLocalRotation(Quaternion::Identity);
  held.setLocalScale(glm::vec3(0.0f));
  _currentWeapon = Ref<Transform>(&held);
  ShowWeapon();
}

void HeroAttackController::ShowWeapon() {
  Transform* weapon = _currentWeapon.Get();
  if (weapon == nullptr) return;
  // A tween still running the other way would fight the new one over the scale.
  _weaponTween.Kill();
  const bool out = _state != AttackState::Neutral;
  const float scale = out ? 1.0f : 0.0f;
  if (Tweens::Current() == nullptr) {
    weapon->setLocalScale(glm::vec3(scale));
    return;
  }
  _weaponTween = DOScale(*weapon, scale, WEAPON_SHOW_DURATION).SetEase(out ? Ease::OutBack : Ease::InBack);
}

void HeroAttackController::ExecuteAttack() {
  Engine* engine = Engine::Current();
  HeroCharacter* character = Character();
  if (engine == nullptr || character == nullptr || _heroesSystem == nullptr) return;
  const Transform& body = character->CharacterTransform();
  // With a range of 1.5 the half depth is 0.75 and the center lies 0.75 ahead, so the box reaches
  // from the hero's position to 1.5 in front.
  const glm::vec3 halfExtents(_hitBoxHalfExtends.x, _hitBoxHalfExtends.y, _attackRange * 0.5f);
  // From the hero's feet one attack range forward, at about his waist.
  const glm::vec3 center = body.position() + Vector3::Up + body.forward() * halfExtents.z;
  Physics::Get(*engine).OverlapBox(center, halfExtents, transform().rotation(), Physics::kAllLayers,
                                   _overlaps);
  const float damage = _heroesSystem->HeroModel().AttackDamage();
  // _overlaps is the buffer RunTargeting fills as well, so nothing called from this loop may start
  // a targeting check.
  for (Collider* collider : _overlaps) {
    auto* enemy = collider->GetComponent<EnemyController>();
    IEnemyModel* model = enemy != nullptr ? enemy->Model() : nullptr;
    if (model != nullptr) model->Damage(damage, DamageSource::Hero);
  }
}

}  // namespace burrow
