#include "game/heroes/hero_controller.hpp"

#include "engine/scene/game_object.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/heroes/mount_dismount_entry_point.hpp"
#include "game/heroes/player_manager.hpp"

namespace burrow {

void HeroController::StartUp(PlayerManager& manager, IHeroModel& heroModel) {
  CleanupBindings();
  _playerManager = Ref<PlayerManager>(&manager);
  _heroModel = &heroModel;
  Observe(manager.InputUpdate(),
          Callback<void(const PlayerInputEvent&)>::Bind<&HeroController::OnInput>(this));
  Observe(manager.UpdateIsMounted(),
          Callback<void(const bool&)>::Bind<&HeroController::OnMountChanged>(this));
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
