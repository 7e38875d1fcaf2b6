#pragma once
// The player on the scene: turns the stick into movement of whichever actor is in control, switches
// between riding the worm and walking, keeps the camera's look-ahead point and field of view for each
// mode, starts the hero and the worm with the models the heroes system owns, puts both back at their
// respawn points after a death, and shows the player's feedback (damage numbers, tint, vibration).
//
// Which actor moves is decided only by the movement locks: both movers hear every frame's input; the
// hero's lock holds while he rides, the worm's while he walks, and both during the 0.35 s placement.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/input/vibration.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "game/camera/i_camera_follow_target.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/heroes/hero_controller.hpp"
#include "game/heroes/i_harpoon_launcher.hpp"
#include "game/heroes/i_hero_attack_controller.hpp"
#include "game/heroes/i_player_feedback.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/heroes/i_worm_actor.hpp"
#include "game/heroes/navigation_type.hpp"
#include "game/heroes/player_input_event.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class CameraFollowController;
class HeroesSystem;
class IJoystick;
class MountDismountEntryPoint;
class ProgressSystem;

class PlayerManager final : public BaseGameEntityController,
                            public IPlayerManager,
                            public ICameraFollowTarget {
 public:
  // The smallest stick deflection that counts as input.
  static constexpr float MIN_INPUT_AXIS_VALUE = 0.1f;
  static constexpr float HERO_MOUNTING_PLACEMENT_DURATION = 0.35f;

  // Scene data, in declaration order.
  Ref<HeroController> _heroController;
  // The object of the hero's attack controller; unset, the one on the hero or below him.
  Ref<GameObject> _heroAttackController;
  // The worm's object; its worm controller is what this manager drives.
  Ref<GameObject> _wormController;
  // The worm's harpoon launchers (main and tentacle); unset, every launcher on the worm or below it.
  Ref<GameObject> _harpoonController;
  Ref<GameObject> _tentacleController;
  // Prefab address of the effect spawned where the hero steps off the worm; empty for none.
  std::string _dismountParticles;
  Ref<Transform> _heroRespawnPoint;
  Ref<Transform> _wormRespawnPoint;
  float _fovMounted = 60.0f;
  float _fpDistanceMounted = 6.0f;
  float _fpDampMounted = 0.4f;
  float _fpReleaseDampMounted = 0.8f;
  float _fovDismounted = 50.0f;
  float _fpDistanceDismounted = 3.0f;
  float _fpDampDismounted = 0.3f;
  float _fpReleaseDampDismounted = 0.6f;

  void Inject(Injector& in) override;

  // Raised once per frame with the stick, valid or not.
  ISignal<PlayerInputEvent>& InputUpdate() { return _inputUpdate; }
  // Raised at every mode change (true: mounted).
  ISignal<bool>& UpdateIsMounted() { return _updateIsMounted; }

  // IPlayerManager
  bool IsMounted() const override { return _currentNavigation == NavigationType::Mounted; }
  const GameObject* HeroObject() const override;
  const GameObject* WormObject() const override;
  glm::vec3 ActorInControlPosition() const override;
  bool HasLockedOnTarget() const override;
  IObservable<bool>* MountChanges() override { return &_updateIsMounted; }
  bool IsWormUnderground() const override;
  glm::vec3 MoverVelocity(bool worm) const override;
  void RespawnHero() override;
  void OnDamaged(float damage) override;
  void PlayLevelUp() override;
  void PlayLootCollected() override;

  // ICameraFollowTarget: the look-ahead point, or this object's position when the mode has no
  // look-ahead (a distance or damp of 0).
  glm::vec3 CameraTarget() const override;

  NavigationType CurrentNavigation() const { return _currentNavigation; }
  const glm::vec3& ForwardPoint() const { return _forwardPoint; }
  // The camera's transform; null without a camera.
  Transform* CameraTransform() const;
  HeroController* GetHeroController() const { return _heroController.Get(); }
  // The hero's attack; null when the scene has none (the hero then never fights).
  IHeroAttackController* HeroAttackController() const;
  IWormActor* WormController() const;
  // The launchers found at start that are still there.
  std::vector<IHarpoonLauncher*> HarpoonLaunchers() const;
  // Started with a camera rig and the models: input and modes work.
  bool IsActiveManager() const { return _active; }

  // An actor touched an entry point: the mode changes (animated) when the point's differs.
  void NavigationTypePointReached(const MountDismountEntryPoint& navigationEntryPoint);
  void ChangeNavigationType(NavigationType type, Transform* anchor, bool animate);
  // Asks the heroes system for the death sequence.
  void HandleHeroDeath();
  void OnHealed();
  // Special mode of the worm's model (the worm underground).
  void SetInSpecial(bool inSpecial);

  // Where the feedback goes (not owned; null shows none) and what buzzes on a blow (not owned; null:
  // nothing). Both must outlive this manager's use of them.
  void SetFeedback(IPlayerFeedback* feedback) { _feedback = feedback; }
  void SetVibration(IVibration* vibration) { _vibration = vibration; }

 protected:
  void OnStart() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroyImplementation() override;

 private:
  struct Launcher {
    IHarpoonLauncher* launcher = nullptr;
    Ref<Component> component;
  };

  struct ForwardPointSettings {
    float distance = 0.0f;
    float damp = 0.0f;
    float releaseDamp = 0.0f;
  };

  bool FindWorm();
  void FindHeroAttack();
  void FindHarpoons();
  void UpdateHarpoons(WormState state);
  bool CheckSceneReferences();
  void MoveForwardPoint(const glm::vec3& direction, float damp, float deltaTime);
  void OnWormStateChanged(const WormState& state);
  void OnHeroAttackSpeedChanged(const float& attackSpeed);
  void OnHeroAttackRangeChanged(const float& attackRange);
  void OnXpGained(const int32_t& xp);
  void OnLevelUp(const int32_t& level);
  void PlaceForMount(Transform& hero, Transform& anchor, bool animate);
  void PlaceForDismount(Transform& hero, Transform* anchor, bool animate);
  void UnlockAfterNavigationChange();
  glm::vec3 HeadPosition() const;
  IHeroModel* HeroModel() const;
  IHeroModel* WormModel() const;

  HeroesSystem* _heroesSystem = nullptr;
  ProgressSystem* _progressSystem = nullptr;
  Signal<PlayerInputEvent> _inputUpdate;
  Signal<bool> _updateIsMounted;
  IWormActor* _worm = nullptr;
  Ref<Component> _wormComponent;
  IHeroAttackController* _heroAttack = nullptr;
  Ref<Component> _heroAttackComponent;
  std::vector<Launcher> _launchers;
  IPlayerFeedback* _feedback = nullptr;
  IVibration* _vibration = nullptr;
  const IJoystick* _joystick = nullptr;
  Ref<CameraFollowController> _cameraController;
  bool _active = false;

  float _activeDampValue = 0.0f;
  ForwardPointSettings _current;
  glm::vec3 _forwardPoint{0.0f};
  glm::vec3 _forwardPointVelocity{0.0f};
  NavigationType _currentNavigation = NavigationType::Dismounted;
  Ref<Transform> _currentActor;
  Sequence _placement;
};

}  // namespace burrow
