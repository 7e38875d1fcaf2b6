#pragma once
// The hero on the scene: runs his animation from the stick, follows mounting (his collider is off
// while he rides, his attack only listens while he walks), flashes when his health drops, and steps
// onto mount points he touches while he may move.

#include "engine/collision/collider.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_entity_controller.hpp"
#include "game/heroes/hero_character.hpp"
#include "game/heroes/player_input_event.hpp"
#include "game/heroes/player_movement_controller.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class EnemyController;
class IHeroAttackController;
class IHeroModel;
class PlayerManager;

class HeroController final : public BaseEntityController {
 public:
  static constexpr const char* ANIMATOR_MOVEMENT = "Movement";
  static constexpr const char* ANIMATOR_IS_MOUNTED = "IsMounted";
  static constexpr float TURN_BACK_DURATION = 0.25f;
  // How fast the hero's body swings round to a locked-on enemy, degrees per second.
  static constexpr float TURN_TO_TARGET_SPEED = 750.0f;

  // Scene data, in declaration order. Without them set, the ones on this object or below.
  Ref<PlayerMovementController> _playerMovement;
  Ref<HeroCharacter> _character;
  Ref<Collider> _collider;

  // True when the hero becomes the actor in control, false when he mounts.
  ISignal<bool>& IsActive() { return _isActive; }

  // Follows the manager's input and mounting and the model's movement lock, and starts the character
  // and the hero's mover. Both must outlive this controller's subscriptions.
  void StartUp(PlayerManager& manager, IHeroModel& heroModel);
  void OnHealthChanged(const float& health);
  void SetVisible(bool visible);

  Transform& TransformCached() { return transform(); }
  PlayerMovementController* Movement();
  HeroCharacter* Character();
  Collider* HeroCollider();

 protected:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 private:
  void OnInput(const PlayerInputEvent& input);
  void OnMountChanged(const bool& mounted);
  void OnMovementLockChanged(const bool& locked);
  void OnTargetChanged(EnemyController* const& enemy);
  IHeroAttackController* Attack() const;
  Animator* HeroAnimator();

  Ref<PlayerManager> _playerManager;
  IHeroModel* _heroModel = nullptr;
  Signal<bool> _isActive;
  Tween _innerRotation;
  float _prevHealth = -1.0f;
};

}  // namespace burrow
