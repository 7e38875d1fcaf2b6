#pragma once
// The worm the hero rides: moves on the sand like the hero on foot, dives into unlocked attack holes
// and travels underground at its special speed until the hole's timer runs out (or the player lets go
// of the stick far enough from the hole), holds still while its underground attack opens a pit there,
// then pops back out with a jump. It also starts the body, the head and the worm's effects.
//
//   AboveGround --enters an unlocked hole--> Underground --timer ends / released > 5 units-->
//   Attacking --the attack vanishes: pop-back starts--> AttackCoolDown --pop-back ends--> AboveGround
//   any --ResetWorm--> AboveGround

#include <cstdint>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/collision/collider.hpp"
#include "engine/curves/animation_curve.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/heroes/i_worm_actor.hpp"
#include "game/heroes/player_movement_controller.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/worm/i_underground_attack_hole.hpp"
#include "game/worm/i_worm_body.hpp"
#include "game/worm/underground_attack_state.hpp"
#include "game/worm/worm_state.hpp"

namespace burrow {

class IUndergroundAttackHoleModel;
class WormFxController;

class WormController final : public BaseGameEntityController, public IWormActor {
 public:
  static constexpr const char* CHARACTER_LAYERMASK_NAME = "Characters";
  static constexpr const char* DEFAULT_LAYERMASK_NAME = "Default";
  static constexpr const char* ANIMATOR_ID_ATTACKING = "Attack";
  // Letting go of the stick further than this from the hole (straight line, units) starts the attack.
  static constexpr float RELEASE_DISTANCE = 5.0f;
  static constexpr float ATTACK_SEARCH_RADIUS = 10.0f;
  static constexpr float COLLIDER_RETURN_DELAY = 1.0f;
  static constexpr float SURFACE_MOVEMENT_DELAY = 0.4f;

  // Scene data, in declaration order. Without the mover, collider or animator set, the ones on this
  // object.
  Ref<PlayerMovementController> _playerMovement;
  // The body's object (its worm body component is what the worm starts).
  Ref<Transform> _bodyController;
  Ref<WormFxController> _wormFxController;
  int32_t _initialWormSegments = 8;
  Ref<Transform> _heroAnchorPoint;
  Ref<Transform> _headTransform;
  Ref<Collider> _collider;
  Ref<Animator> _animator;
  Ref<ParticleEffect> _attackFxParticles;
  // The head's local height while underground; its magnitude is the agent's base offset there.
  float _undergroundYOffset = -3.0f;
  // Prefab address of the underground attack actor.
  std::string _undergroundAttackTemplate;
  float _jumpPowerIn = 1.5f;
  float _jumpInDuration = 0.5f;
  float _jumpPowerOut = 3.0f;
  float _jumpForwardDistance = 4.0f;
  float _postForwardDistance = 2.0f;
  float _jumpDurationOut = 0.8f;
  float _postTranslationDuration = 0.4f;
  AnimationCurve _jumpCurveOut = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  // Raised at start and whenever the body's segment count is set.
  ISignal<int32_t>& UpdateWormLength() { return _updateWormLength; }

  // IWormActor
  void StartUp(PlayerManager& manager, IHeroModel& wormModel) override;
  IObservableValue<WormState>& CurrentState() override { return _currentState; }
  Transform* HeroAnchorPoint() const override { return _heroAnchorPoint.Get(); }
  Transform& ActorTransform() override { return transform(); }
  PlayerMovementController* Movement() const override { return _playerMovement.Get(); }
  void ResetWorm(Transform& wormRespawnPoint) override;
  int32_t BodySegmentsCount() const override;

  // Not on the surface (also while attacking and popping back): enemies leave it alone.
  bool IsUnderground() const { return _currentState.Value() != WormState::AboveGround; }
  // The bite of the ram animation: the bite particles and the body's ripple.
  void AttackAnimationEvent();
  Transform* HeadTransform() const { return _headTransform.Get(); }
  IWormBody* Body() const;
  // The hole the worm is under, or null.
  IUndergroundAttackHoleModel* HeldHole() const;
  // The model this worm was started with (null before).
  IHeroModel* WormModel() const { return _heroModel; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnApplicationQuit() override;
  void OnDestroyImplementation() override;

 private:
  void TakeHole(IUndergroundAttackHole& hole, IUndergroundAttackHoleModel& model);
  void EnterUndergroundMode();
  void OnHoleStateChanged(const UndergroundAttackState& state);
  void StartAttack();
  void ReleaseHole();
  void PopBack();
  void OnBodySegmentsModified(const int32_t& count);
  void ListenToBody(bool listen);
  void SetPartsLayer(const char* layerName);
  void SetSurfaceAgent();
  void KillDive();
  PlayerMovementController* Mover();
  Collider* WormCollider();

  Signal<int32_t> _updateWormLength;
  ObservableValue<WormState> _currentState{WormState::Attacking};
  PlayerManager* _playerManager = nullptr;
  IHeroModel* _heroModel = nullptr;
  float _initialAboveGroundPosition = 0.0f;
  bool _bodyStarted = false;
  bool _listeningToBody = false;
  // The hole held: its component (to know it still exists) and its model.
  Ref<Component> _lastHoleComponent;
  IUndergroundAttackHoleModel* _lastHoleControllerTaken = nullptr;
  const Transform* _lastHoleTransform = nullptr;
  Sequence _undergroundSequence;
  Ref<GameObject> _undergroundAttack;
  ScheduleHandle _colliderReturn;
  ScheduleHandle _surfaceMovementStart;
  // Counts dives, so the pop-back of an attack from before a reset does nothing.
  uint32_t _dive = 0;
};

}  // namespace burrow
