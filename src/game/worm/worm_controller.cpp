/*
 * Carries the worm through a dive and back. Touching an unlocked hole while above ground sinks the
 * head; the hole's state turning Idle, or an early stick release, starts the attack on sand; the
 * attack's callback then makes the worm leap out. _currentState decides which of these steps may
 * happen, and _dive numbers the dives so that callbacks left over from an earlier one do nothing.
 * StartUp has to supply the player manager and hero model before trigger contacts have any effect,
 * while OnStart sets up the head and body.
 */
#include "game/worm/worm_controller.hpp"

#include <cmath>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/heroes/mount_dismount_entry_point.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/worm/i_underground_attack.hpp"
#include "game/worm/i_underground_attack_hole_model.hpp"
#include "game/worm/nav_mesh_area.hpp"
#include "game/worm/worm_fx_controller.hpp"
#include "game/worm/worm_position_search.hpp"

namespace burrow {
namespace {

// Walks the hierarchy with an explicit stack instead of recursion. The root itself is left out and
// keeps its own layer; only its descendants change.
void SetLayerBelow(Transform& root, int layer) {
  std::vector<Transform*> pending(root.children().begin(), root.children().end());
  while (!pending.empty()) {
    Transform* next = pending.back();
    pending.pop_back();
    next->gameObject().setLayer(layer);
    pending.insert(pending.end(), next->children().begin(), next->children().end());
  }
}

}  // namespace

// The manager and the model are kept as plain pointers, not owned, so both have to stay alive
// while the worm uses them.
void WormController::StartUp(PlayerManager& manager, IHeroModel& wormModel) {
  _playerManager = &manager;
  _heroModel = &wormModel;
  if (PlayerMovementController* mover = Mover()) mover->StartUp(&manager, wormModel);
  if (WormFxController* fx = _wormFxController.Get()) fx->StartUp(*this, manager);
  _currentState.Setup(WormState::AboveGround);
}

// Looks the component up on first use and remembers it, so callers need not wait for OnStart. If
// there is none, the result is null and the next call searches again.
PlayerMovementController* WormController::Mover() {
  if (!_playerMovement)
    _playerMovement = Ref<PlayerMovementController>(GetComponent<PlayerMovementController>());
  return _playerMovement.Get();
}

Collider* WormController::WormCollider() {
  if (!_collider) _collider = Ref<Collider>(GetComponent<Collider>());
  return _collider.Get();
}

IWormBody* WormController::Body() const {
  Transform* body = _bodyController.Get();
  return body != nullptr ? body->gameObject().GetComponent<IWormBody>() : nullptr;
}

int32_t WormController::BodySegmentsCount() const {
  const IWormBody* body = Body();
  return body != nullptr ? body->SegmentsCount() : 0;
}

// The model is a raw pointer that cannot tell when its hole is gone, so it is handed out only
// while the reference to the hole's component still holds. Go through this method rather than
// reading _lastHoleControllerTaken directly.
IUndergroundAttackHoleModel* WormController::HeldHole() const {
  return _lastHoleComponent ? _lastHoleControllerTaken : nullptr;
}

void WormController::OnStart() {
  if (!_animator) _animator = Ref<Animator>(GetComponentInChildren<Animator>());
  if (ParticleEffect* bite = _attackFxParticles.Get()) {
    // The effect's object is switched on but kept stopped, so that AttackAnimationEvent only has
    // to call Play.
    bite->gameObject().SetActive(true);
    bite->Stop();
  }
  Transform* head = _headTransform.Get();
  if (head == nullptr) {
    Debug::LogErrorF("WormController '{0}': field _headTransform names no transform; the worm does not dive",
                     gameObject().name());
  } else {
    // The head's resting height. PopBack and ResetWorm bring the head back to it, with local x and
    // z at 0.
    _initialAboveGroundPosition = head->localPosition().y;
  }
  Transform* bodyObject = _bodyController.Get();
  IWormBody* body = Body();
  if (body == nullptr) {
    Debug::LogWarningF("WormController '{0}': field _bodyController names no worm body; the worm has no body",
                       gameObject().name());
  } else {
    // The body follows the head's track on its own: carried by the worm, it would move twice.
    bodyObject->SetParent(transform().parent(), false);
    bodyObject->setLocalPosition(glm::vec3(0.0f));
    bodyObject->setLocalRotation(Quaternion::Identity);
    // Listening starts before the body does, because StartUp sets the segment count and the
    // effects controller should hear of that first count too.
    ListenToBody(true);
    // Without a head the body follows the worm itself, so it still trails behind.
    body->StartUp(head != nullptr ? *head : transform(), _initialWormSegments);
    _bodyStarted = true;
  }
  // Without a body this is the only notice, and it carries 0; with one it repeats the count the
  // body now has.
  _updateWormLength.Notify(BodySegmentsCount());
}

void WormController::OnEnable() {
  // Does nothing until OnStart has started the body; after that it restores the observation that
  // OnDisable removed.
  if (_bodyStarted) ListenToBody(true);
}

void WormController::OnDisable() {
  ListenToBody(false);
  // With the hole let go, its later state changes no longer reach a disabled worm.
  ReleaseHole();
}

void WormController::ListenToBody(bool listen) {
  IWormBody* body = Body();
  const auto callback = Callback<void(const int32_t&)>::Bind<&WormController::OnBodySegmentsModified>(this);
  // The flag keeps the callback registered at most once, even if OnStart and OnEnable both ask for
  // it. When the body is gone there is nothing to unregister from, so the flag is just cleared.
  if (body == nullptr || listen == _listeningToBody) {
    if (body == nullptr) _listeningToBody = false;
    return;
  }
  if (listen) {
    body->SegmentsModified().Observe(callback);
  } else {
    body->SegmentsModified().RemoveObservation(callback);
  }
  _listeningToBody = listen;
}

void WormController::OnBodySegmentsModified(const int32_t& count) {
  if (WormFxController* fx = _wormFxController.Get()) fx->OnBodySegmentsModified();
  _updateWormLength.Notify(count);
}

// Lets the player end a dive early by letting go of the stick. A release within RELEASE_DISTANCE
// of the hole is ignored, so the worm has to travel away from the hole first.
void WormController::Update() {
  if (_playerManager == nullptr || !_playerManager->IsMounted() || HeldHole() == nullptr) return;
  if (_currentState.Value() != WormState::Underground) return;
  Engine* engine = Engine::Current();
  if (engine == nullptr || !PlayerInput::Get(*engine).stick().releasedThisFrame()) return;
  if (_lastHoleTransform == nullptr) return;
  if (glm::distance(transform().position(), _lastHoleTransform->position()) > RELEASE_DISTANCE) {
    // Calls the handler directly, as if the timer had run out. The hole's model has not changed at
    // this point; ReleaseHole finishes it during StartAttack.
    OnHoleStateChanged(UndergroundAttackState::Idle);
  }
}

void WormController::OnTriggerEnter(Collider& other) {
  if (_heroModel == nullptr || _playerManager == nullptr) return;
  const auto* entryPoint = other.GetComponent<MountDismountEntryPoint>();
  if (entryPoint != nullptr && !_heroModel->IsMovementLocked().Value()) {
    _playerManager->NavigationTypePointReached(*entryPoint);
  }
  if (auto* hole = other.GetComponent<IUndergroundAttackHole>()) {
    IUndergroundAttackHoleModel* model = hole->Model();
    // Any state but AboveGround refuses the hole, including AttackCoolDown, so a new dive cannot
    // begin until the leap out has ended.
    if (model != nullptr && _currentState.Value() == WormState::AboveGround && model->IsUnlocked().Value()) {
      TakeHole(*hole, *model);
    }
  }
  // Every entry of an enemy is one ram hit (one that leaves and comes back is rammed again).
  if (auto* enemy = other.GetComponent<EnemyController>()) {
    IEnemyModel* model = enemy->Model();
    if (model != nullptr && _currentState.Value() == WormState::AboveGround) {
      // The animation is for show: damage is dealt on contact below, whether or not there is an
      // animator.
      if (Animator* animator = _animator.Get()) animator->SetTrigger(ANIMATOR_ID_ATTACKING);
      model->Damage(_heroModel->AttackDamage(), DamageSource::WormRam);
    }
  }
}

void WormController::TakeHole(IUndergroundAttackHole& hole, IUndergroundAttackHoleModel& model) {
  // A hole still held is finished before its fields are overwritten, otherwise its model would
  // keep this worm as an observer.
  ReleaseHole();
  // The interface is not itself a component, so it is cast across to one to get a reference that
  // can tell when the hole is gone. If the cast fails, HeldHole reports no hole.
  _lastHoleComponent = Ref<Component>(dynamic_cast<Component*>(&hole));
  _lastHoleControllerTaken = &model;
  _lastHoleTransform = &hole.HoleTransform();
  model.State().Observe(
      Callback<void(const UndergroundAttackState&)>::Bind<&WormController::OnHoleStateChanged>(this));
  // Told first: the hole shows its timer over the worm as its state turns Underground.
  hole.OnDiveStarted(transform());
  // The observation is already in place here, so no state change of this attack is missed. The
  // turn to Underground passes through the handler without effect, since that reacts to Idle
  // alone.
  model.StartAttack();
  EnterUndergroundMode();
}

void WormController::EnterUndergroundMode() {
  // A new number makes delayed callbacks that captured the old one return early.
  ++_dive;
  _currentState.Setup(WormState::Underground);
  if (_playerManager != nullptr) _playerManager->SetInSpecial(true);
  if (PlayerMovementController* mover = Mover()) {
    if (NavMeshAgent* agent = mover->Agent()) {
      agent->setAreaMask(NavMeshArea::Underground);
      // The agent takes the size of the offset while the head takes its signed value: with -3, the
      // base offset becomes 3 and the head jumps to local height -3.
      agent->setBaseOffset(std::abs(_undergroundYOffset));
      agent->setObstacleAvoidanceType(AvoidanceQuality::None);
    }
  }
  // Under the sand the worm touches nothing. The collider comes back through PopBack or ResetWorm.
  if (Collider* collider = WormCollider()) collider->setEnabled(false);
  // Has to come before the new sequence is stored: the handle to a leap still running would be
  // overwritten, and two tweens would then move the head.
  KillDive();
  if (Transform* head = _headTransform.Get()) {
    if (Tweens* tweens = Tweens::Current()) {
      _undergroundSequence =
          tweens->CreateSequence()
              .Append(DOLocalJump(*head, Vector3::Up * _undergroundYOffset, _jumpPowerIn, 1, _jumpInDuration))
              .SetTarget(gameObject());
    }
  }
  SetPartsLayer(DEFAULT_LAYERMASK_NAME);
}

void WormController::OnHoleStateChanged(const UndergroundAttackState& state) {
  // Idle during Attacking is ignored, so one dive cannot start a second attack.
  if (state != UndergroundAttackState::Idle || _currentState.Value() == WormState::Attacking) return;
  StartAttack();
}

void WormController::StartAttack() {
  glm::vec3 position = transform().position();
  Engine* engine = Engine::Current();
  const NavMesh* mesh = engine != nullptr ? Navigation::Get(*engine).mesh() : nullptr;
  if (mesh != nullptr) {
    const WormPositionSearch search(*mesh);
    // On the sand already, it surfaces where it is; under a shore, at the nearest sand.
    if (!search.Project(position)) position = search.ClosestValidPosition(position, ATTACK_SEARCH_RADIUS);
  }
  transform().setPosition(position);
  // Set before popBack can be called, because that callback refuses to run in any other state. The
  // failure branch below calls it straight away.
  _currentState.Setup(WormState::Attacking);
  if (_heroModel != nullptr) _heroModel->SetSpecialMovementLock(true);

  // The callback keeps the number of its own dive. If dive 4 starts an attack and ResetWorm raises
  // _dive to 5, the callback still holds 4 and returns.
  const uint32_t dive = _dive;
  auto popBack = [this, dive, self = Ref<Component>(this)] {
    // An attack outliving a reset, or this worm, pops nothing back.
    if (!self || dive != _dive || _currentState.Value() != WormState::Attacking) return;
    PopBack();
  };
  GameObject* actorObject = nullptr;
  if (engine != nullptr && !_undergroundAttackTemplate.empty()) {
    actorObject = Assets::Get(*engine).Instantiate(_undergroundAttackTemplate);
  }
  IUndergroundAttack* actor =
      actorObject != nullptr ? actorObject->GetComponent<IUndergroundAttack>() : nullptr;
  if (actor == nullptr || _heroModel == nullptr) {
    Debug::LogErrorF(
        "WormController '{0}': field _undergroundAttackTemplate ('{1}') gives no underground attack; the "
        "worm "
        "pops back at once",
        gameObject().name(), _undergroundAttackTemplate);
    // The prefab may have been built and still lack the attack component; that object is removed
    // so it does not stay in the scene.
    if (actorObject != nullptr) actorObject->scene().Destroy(*actorObject);
    ReleaseHole();
    popBack();
    return;
  }
  actorObject->transform().setPosition(position);
  actorObject->transform().setRotation(Quaternion::Identity);
  // Kept so that ResetWorm can destroy an attack still under way.
  _undergroundAttack = Ref<GameObject>(actorObject);
  actor->Setup(*_heroModel);
  actor->StartGrowing(popBack);
  // The hole is finished once the attack has started, not when the worm pops back.
  ReleaseHole();
}

// The fields are cleared before the model is called, so anything that call leads back to finds no
// hole held. A second call, or one after the hole was destroyed, merely clears the fields.
void WormController::ReleaseHole() {
  IUndergroundAttackHoleModel* hole = HeldHole();
  _lastHoleComponent.Reset();
  _lastHoleControllerTaken = nullptr;
  _lastHoleTransform = nullptr;
  if (hole == nullptr) return;
  // Stopped listening first: the hole turning Idle below must not read as its timer running out.
  hole->State().RemoveObservation(
      Callback<void(const UndergroundAttackState&)>::Bind<&WormController::OnHoleStateChanged>(this));
  hole->FinishAttack();
}

void WormController::PopBack() {
  if (_playerManager != nullptr) _playerManager->SetInSpecial(false);
  if (_heroModel != nullptr) _heroModel->SetSpecialMovementLock(false);
  Transform& worm = transform();
  const glm::vec3 position = worm.position();
  // The leap and the slide after it are planned as one distance. With a jump of 4 and a slide of
  // 1, the worm aims 5 ahead, leaps to 4 and slides the last 1. If the search gives a point 3
  // ahead instead, the leap ends at 2.
  const glm::vec3 wanted = position + worm.forward() * (_jumpForwardDistance + _postForwardDistance);
  glm::vec3 endValue = wanted;
  Engine* engine = Engine::Current();
  if (const NavMesh* mesh = engine != nullptr ? Navigation::Get(*engine).mesh() : nullptr) {
    const WormPositionSearch::Destination destination =
        WormPositionSearch(*mesh).ValidDestination(position, wanted);
    if (!destination.valid) Debug::LogWarning("No valid position found");
    endValue = destination.position;
  }
  const glm::vec3 offset = endValue - position;
  // Normalising a zero offset would give NaN. With a zero direction the leap simply ends at
  // endValue.
  const glm::vec3 dir = glm::length(offset) < 1e-5f ? glm::vec3(0.0f) : glm::normalize(offset);
  const glm::vec3 jumpTarget = endValue - dir * _postForwardDistance;
  // The target is taken at the worm's own height, so it turns without pitching up or down.
  worm.LookAt(glm::vec3(jumpTarget.x, position.y, jumpTarget.z));
  SetSurfaceAgent();

  KillDive();
  Tweens* tweens = Tweens::Current();
  Transform* head = _headTransform.Get();
  // With nothing to animate, the end state is set at once: position, head height, layer, collider
  // and state. This branch must match what the sequence and its callbacks leave behind.
  if (tweens == nullptr || head == nullptr) {
    worm.setPosition(endValue);
    if (head != nullptr) head->setLocalPosition(Vector3::Up * _initialAboveGroundPosition);
    SetPartsLayer(CHARACTER_LAYERMASK_NAME);
    if (Collider* collider = WormCollider()) collider->setEnabled(true);
    _currentState.Setup(WormState::AboveGround);
    return;
  }
  const uint32_t dive = _dive;
  // The head's arc and the worm's forward move run side by side, and the slide begins at 80% of
  // the leap. With a leap of 1 and a slide of 0.5, the slide runs from 0.8 to 1.3 and sets the
  // sequence's length, before _jumpCurveOut is applied to the whole.
  _undergroundSequence = tweens->CreateSequence()
                             .Append(DOLocalJump(*head, Vector3::Up * _initialAboveGroundPosition,
                                                 _jumpPowerOut, 1, _jumpDurationOut))
                             .Join(DOMove(worm, jumpTarget, _jumpDurationOut))
                             .Insert(0.8f * _jumpDurationOut,
                                     DOMove(worm, endValue, _postTranslationDuration).SetEase(Ease::Linear))
                             .SetEase(_jumpCurveOut)
                             .OnStart([this, dive] {
                               if (Engine* current = Engine::Current()) {
                                 Scheduler& scheduler = Scheduler::Get(*current);
                                 // Cancelled before the handle is replaced, so that at most one
                                 // delayed start is pending.
                                 scheduler.Cancel(_surfaceMovementStart);
                                 _surfaceMovementStart = scheduler.WaitForSeconds(
                                     SURFACE_MOVEMENT_DELAY, [this, dive, self = Ref<Component>(this)] {
                                       if (!self || dive != _dive) return;
                                       if (WormFxController* fx = _wormFxController.Get())
                                         fx->StartSurfaceMovement();
                                     });
                               }
                               // The worm is visibly out but not yet free: holes and enemies are
                               // still ignored until OnComplete sets AboveGround.
                               _currentState.Setup(WormState::AttackCoolDown);
                               SetPartsLayer(CHARACTER_LAYERMASK_NAME);
                               if (WormFxController* fx = _wormFxController.Get()) fx->PlayGlowPulse();
                             })
                             .OnComplete([this] {
                               if (WormFxController* fx = _wormFxController.Get())
                                 fx->StopSurfaceMovementNextFrame();
                               _currentState.Setup(WormState::AboveGround);
                             })
                             .SetTarget(gameObject());
  if (engine != nullptr) {
    Scheduler& scheduler = Scheduler::Get(*engine);
    scheduler.Cancel(_colliderReturn);
    // The collider returns after a fixed delay, not tied to the sequence's length. If it is back
    // before the state is AboveGround, contacts can reach navigation entry points but start no
    // dive and ram nothing.
    _colliderReturn =
        scheduler.WaitForSeconds(COLLIDER_RETURN_DELAY, [this, dive, self = Ref<Component>(this)] {
          if (!self || dive != _dive) return;
          if (Collider* collider = WormCollider()) collider->setEnabled(true);
        });
  }
}

// Undoes the agent settings of EnterUndergroundMode. A change to one of these in either place
// needs its counterpart in the other.
void WormController::SetSurfaceAgent() {
  PlayerMovementController* mover = Mover();
  NavMeshAgent* agent = mover != nullptr ? mover->Agent() : nullptr;
  if (agent == nullptr) return;
  agent->setAreaMask(NavMeshArea::Worm);
  agent->setBaseOffset(0.0f);
  agent->setObstacleAvoidanceType(AvoidanceQuality::Good);
}

// Stops the head's sequence together with the two timers that belong to a leap, so a leap cut
// short does not switch the collider or the surface effect on later.
void WormController::KillDive() {
  _undergroundSequence.Kill();
  if (Engine* engine = Engine::Current()) {
    Scheduler& scheduler = Scheduler::Get(*engine);
    scheduler.Cancel(_colliderReturn);
    scheduler.Cancel(_surfaceMovementStart);
  }
}

void WormController::ResetWorm(Transform& wormRespawnPoint) {
  // Whatever the worm was doing, it comes back as it started: on the surface, free to move, touching
  // things, with nothing under way that would later move it again.
  ++_dive;
  KillDive();
  ReleaseHole();
  // The attack's callback may still exist, but _dive was raised above, so it can no longer pop the
  // worm back.
  if (GameObject* attack = _undergroundAttack.Get()) attack->scene().Destroy(*attack);
  _undergroundAttack.Reset();
  if (_playerManager != nullptr) _playerManager->SetInSpecial(false);
  if (_heroModel != nullptr) _heroModel->SetSpecialMovementLock(false);
  SetSurfaceAgent();
  if (Collider* collider = WormCollider()) collider->setEnabled(true);
  SetPartsLayer(CHARACTER_LAYERMASK_NAME);
  if (Transform* head = _headTransform.Get()) {
    head->setLocalPosition(Vector3::Up * _initialAboveGroundPosition);
  }
  _currentState.Setup(WormState::AboveGround);

  Transform& worm = transform();
  // Local values are copied, so the worm lands exactly on the respawn point only if both have the
  // same parent space.
  worm.setLocalPosition(wormRespawnPoint.localPosition());
  worm.setLocalRotation(wormRespawnPoint.localRotation());
  PlayerMovementController* mover = Mover();
  NavMeshAgent* agent = mover != nullptr ? mover->Agent() : nullptr;
  // A jump across the map: put on the mesh where it lands rather than slid there.
  if (agent != nullptr && agent->isActiveAndEnabled()) agent->Warp(worm.position());
  // Done after the move: a track kept from the old place would stretch the body across the map.
  // The next late frame records a new one from the head's new position.
  if (IWormBody* body = Body()) body->ResetPathHistory();
}

// Plays the bite's effects only; the damage was already dealt in OnTriggerEnter.
void WormController::AttackAnimationEvent() {
  if (ParticleEffect* bite = _attackFxParticles.Get()) bite->Play();
  if (WormFxController* fx = _wormFxController.Get()) fx->PlayChompRipple();
}

void WormController::SetPartsLayer(const char* layerName) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  int layer = Physics::Get(*engine).layers().Find(layerName);
  if (layer < 0) layer = 0;  // an unnamed layer: the parts stay on Default
  // The head and body objects themselves keep their layers. The body needs its own call because
  // OnStart took it out from under the worm.
  if (Transform* head = _headTransform.Get()) SetLayerBelow(*head, layer);
  if (Transform* body = _bodyController.Get()) SetLayerBelow(*body, layer);
}

void WormController::OnApplicationQuit() {
  // The holes' models go with the level, which quits after this controller.
  ReleaseHole();
  KillDive();
  BaseGameEntityController::OnApplicationQuit();
}

void WormController::OnDestroyImplementation() {
  // Only the sequence and timers are stopped here; the hole is let go in OnDisable and
  // OnApplicationQuit.
  KillDive();
}

}  // namespace burrow
