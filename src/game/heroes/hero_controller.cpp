/*
 * Links the hero's scene object to the player manager and the hero model. StartUp subscribes to
 * input, mounting, target changes and the movement lock, and the handlers turn these into animator
 * values, collider state and body turns. Two paths share the body's rotation: Update turns it
 * toward a locked-on target, and OnTargetChanged tweens it back once there is no lock, so only one
 * of them may drive it at a time. Disabling ends both the tween and the subscriptions, and StartUp
 * has to run again to restore them.
 */
#include "game/heroes/hero_controller.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/heroes/i_hero_attack_controller.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/heroes/mount_dismount_entry_point.hpp"
#include "game/heroes/player_manager.hpp"

namespace burrow {

void HeroController::StartUp(PlayerManager& manager, IHeroModel& heroModel) {
  // Drops the earlier subscriptions first, so that a repeated StartUp does not handle each event
  // twice.
  CleanupBindings();
  _playerManager = Ref<PlayerManager>(&manager);
  _heroModel = &heroModel;
  Observe(manager.InputUpdate(),
          Callback<void(const PlayerInputEvent&)>::Bind<&HeroController::OnInput>(this));
  Observe(manager.UpdateIsMounted(),
          Callback<void(const bool&)>::Bind<&HeroController::OnMountChanged>(this));
  // If the manager has no attack controller at this moment, the turn back is not subscribed,
  // although Update asks the manager for one anew on each call.
  if (IHeroAttackController* attack = manager.HeroAttackController()) {
    Observe(attack->TargetChanged(),
            Callback<void(EnemyController* const&)>::Bind<&HeroController::OnTargetChanged>(this));
  }
  if (HeroCharacter* character = Character()) character->StartUp(manager);
  Observe(heroModel.IsMovementLocked(),
          Callback<void(const bool&)>::Bind<&HeroController::OnMovementLockChanged>(this), true);
  if (PlayerMovementController* movement = Movement()) movement->StartUp(&manager, heroModel);
}

PlayerMovementController* HeroController::Movement() {
  if (!_playerMovement)
    _playerMovement = Ref<PlayerMovementController>(GetComponent<PlayerMovementController>());
  return _playerMovement.Get();
}

HeroCharacter* HeroController::Character() {
  if (!_character) _character = Ref<HeroCharacter>(GetComponentInChildren<HeroCharacter>(true));
  return _character.Get();
}

Collider* HeroController::HeroCollider() {
  if (!_collider) _collider = Ref<Collider>(GetComponent<Collider>());
  return _collider.Get();
}

Animator* HeroController::HeroAnimator() {
  HeroCharacter* character = Character();
  return character != nullptr ? character->GetAnimator() : nullptr;
}

// The starting value of -1 keeps the first report from flashing: -1 to 100 only stores, 100 to 80
// plays the damage, 80 to 100 stores again.
void HeroController::OnHealthChanged(const float& health) {
  if (health < _prevHealth) {
    if (HeroCharacter* character = Character()) character->PlayDamage();
  }
  _prevHealth = health;
}

void HeroController::SetVisible(bool visible) {
  if (HeroCharacter* character = Character()) character->SetVisible(visible);
}

void HeroController::OnInput(const PlayerInputEvent& input) {
  // Input is dropped while the lock holds, so the 0 that OnMovementLockChanged wrote stays in the
  // animator.
  if (_heroModel == nullptr || _heroModel->IsMovementLocked().Value()) return;
  if (Animator* animator = HeroAnimator())
    animator->SetFloat(ANIMATOR_MOVEMENT, glm::length(input.direction));
}

void HeroController::OnMovementLockChanged(const bool& locked) {
  if (!locked) return;
  if (Animator* animator = HeroAnimator()) animator->SetFloat(ANIMATOR_MOVEMENT, 0.0f);
}

void HeroController::OnMountChanged(const bool& mounted) {
  _isActive.Notify(!mounted);
  if (Animator* animator = HeroAnimator()) animator->SetBool(ANIMATOR_IS_MOUNTED, mounted);
  if (Collider* collider = HeroCollider()) collider->setEnabled(!mounted);
}

IHeroAttackController* HeroController::Attack() const {
  const PlayerManager* manager = _playerManager.Get();
  return manager != nullptr ? manager->HeroAttackController() : nullptr;
}

void HeroController::Update() {
  const IHeroAttackController* attack = Attack();
  if (attack == nullptr || !attack->HasLockedOnTarget()) return;
  const Transform* target = attack->CurrentTarget();
  HeroCharacter* character = Character();
  const Engine* engine = Engine::Current();
  if (target == nullptr || character == nullptr || engine == nullptr) return;
  Transform& body = character->CharacterTransform();
  const glm::vec3 toTarget = target->position() - body.position();
  // With the target straight above or below, or at the same point, there is no heading to turn to,
  // so the body keeps its rotation.
  if (toTarget.x == 0.0f && toTarget.z == 0.0f) return;
  // Only the body turns (the root keeps following the stick), and only about the vertical axis.
  const float yaw = std::atan2(toTarget.x, toTarget.z) * Mathf::Rad2Deg;
  const glm::quat facing = Quaternion::Euler(0.0f, yaw, 0.0f);
  // The step scales with the frame time: at 750 degrees per second, a frame of 0.02 s turns the
  // body by at most 15 degrees.
  body.setRotation(
      Quaternion::RotateTowards(body.rotation(), facing, TURN_TO_TARGET_SPEED * engine->time().deltaTime()));
}

void HeroController::OnTargetChanged(EnemyController* const& /*enemy*/) {
  const IHeroAttackController* attack = Attack();
  // One check may report the state before the target (no lock yet, then a lock): the turn back
  // that the first report started must not fight the turn toward the target.
  _innerRotation.Kill();
  // With a lock, Update does the turning; without one, the body eases back to no rotation relative
  // to its parent, in line with the root again.
  if (attack != nullptr && attack->HasLockedOnTarget()) return;
  HeroCharacter* character = Character();
  Tweens* tweens = Tweens::Current();
  if (character == nullptr || tweens == nullptr) return;
  _innerRotation.Kill();
  _innerRotation =
      DOLocalRotateQuaternion(character->CharacterTransform(), Quaternion::Identity, TURN_BACK_DURATION)
          .SetEase(Ease::InOutQuad)
          .SetTarget(gameObject());
}

void HeroController::OnTriggerEnter(Collider& other) {
  const auto* entryPoint = other.GetComponent<MountDismountEntryPoint>();
  if (entryPoint == nullptr || _heroModel == nullptr || _heroModel->IsMovementLocked().Value()) return;
  if (PlayerManager* manager = _playerManager.Get()) manager->NavigationTypePointReached(*entryPoint);
}

void HeroController::OnDisable() {
  _innerRotation.Kill();
  CleanupBindings();
}

}  // namespace burrow
