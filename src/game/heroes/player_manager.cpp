/*
 * Runs the player in the scene: turns the stick into input events and a point ahead of the actor
 * for the camera, and switches control between hero and worm. OnStart gathers the scene's parts
 * and sets _active only when hero, worm and heroes system are there; input, switching and
 * respawning do nothing until then. Every switch goes through ChangeNavigationType, which locks
 * both actors, seats or sets down the hero, and ends in UnlockAfterNavigationChange. Changes of
 * health, attack stats, experience and level are observed here and passed on to the hero, his
 * attack and the feedback display.
 */
#include "game/heroes/player_manager.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/camera/camera_follow_controller.hpp"
#include "game/economy/progress_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/mount_dismount_entry_point.hpp"
#include "game/heroes/player_movement_controller.hpp"

namespace burrow {
namespace {

// The hero's turn starts at this time and lasts as long again, so it ends together with the move:
// with a placement of 1 second, the turn would run from 0.5 to 1.
constexpr float HALF_PLACEMENT = PlayerManager::HERO_MOUNTING_PLACEMENT_DURATION / 2.0f;
// Where a damage number appears when the hero has no head bone: about his height.
constexpr float HERO_HEIGHT = 1.8f;

std::string Position(const glm::vec3& p) {
  return fmt::format("({0:.2f}, {1:.2f}, {2:.2f})", p.x, p.y, p.z);
}

// A world-rotation tween of a transform, bound to it.
Tween RotateTo(Tweens& tweens, Transform& transform, const glm::quat& end, float duration) {
  // Held as a reference so that a transform destroyed during the tween is noticed: the getter then
  // returns identity and the setter does nothing.
  const Ref<Transform> target(&transform);
  return tweens
      .To<glm::quat>([target] { return target ? target->rotation() : Quaternion::Identity; },
                     [target](glm::quat value) {
                       if (target) target->setRotation(value);
                     },
                     end, duration)
      .SetTarget(transform.gameObject());
}

}  // namespace

void PlayerManager::Inject(Injector& in) {
  in(_heroesSystem);
  in(_progressSystem);
  // CanvasSystem joins here once it exists (the bubbles and badges are shown on its layers).
}

const GameObject* PlayerManager::HeroObject() const {
  const HeroController* hero = _heroController.Get();
  return hero != nullptr ? &hero->gameObject() : nullptr;
}

// Asks through WormController, so the answer turns null once the worm's component has gone.
const GameObject* PlayerManager::WormObject() const {
  IWormActor* worm = WormController();
  return worm != nullptr ? &worm->ActorTransform().gameObject() : nullptr;
}

// The interface pointer cannot tell whether its object still exists, so a reference to the same
// component is kept beside it and the pointer is handed out only while that reference holds. Use
// this getter wherever the worm may already be gone, as during teardown.
IWormActor* PlayerManager::WormController() const {
  return _wormComponent ? _worm : nullptr;
}

// Guarded by its component's reference in the same way as the worm.
IHeroAttackController* PlayerManager::HeroAttackController() const {
  return _heroAttackComponent ? _heroAttack : nullptr;
}

bool PlayerManager::HasLockedOnTarget() const {
  const IHeroAttackController* attack = HeroAttackController();
  return attack != nullptr && attack->HasLockedOnTarget();
}

// Every state other than AboveGround counts, so the player is out of reach from the start of the
// dive until the worm is fully up again.
bool PlayerManager::IsWormUnderground() const {
  IWormActor* worm = WormController();
  return worm != nullptr && worm->CurrentState().Value() != WormState::AboveGround;
}

// No actor is set before the first ChangeNavigationType; until then the manager's own position
// stands in.
glm::vec3 PlayerManager::ActorInControlPosition() const {
  if (const Transform* actor = _currentActor.Get()) return actor->position();
  return transform().position();
}

glm::vec3 PlayerManager::MoverVelocity(bool worm) const {
  const PlayerMovementController* mover = nullptr;
  if (worm) {
    if (IWormActor* wormActor = WormController()) mover = wormActor->Movement();
  } else if (HeroController* hero = _heroController.Get()) {
    mover = hero->Movement();
  }
  return mover != nullptr ? mover->Velocity() : glm::vec3(0.0f);
}

// Null only without a heroes system. Code that runs after CheckSceneReferences has succeeded
// dereferences the result directly, because that check refuses to start the player without the
// system.
IHeroModel* PlayerManager::HeroModel() const {
  return _heroesSystem != nullptr ? &_heroesSystem->HeroModel() : nullptr;
}

IHeroModel* PlayerManager::WormModel() const {
  return _heroesSystem != nullptr ? &_heroesSystem->WormModel() : nullptr;
}

// Prefers the camera named in the rig's field and searches the rig's children only when that is
// empty. On null, MoveForwardPoint falls back to the world's axes.
Transform* PlayerManager::CameraTransform() const {
  CameraFollowController* rig = _cameraController.Get();
  if (rig == nullptr) return nullptr;
  SceneCamera* camera = rig->_camera ? rig->_camera.Get() : rig->GetComponentInChildren<SceneCamera>();
  return camera != nullptr ? &camera->transform() : nullptr;
}

// The leading point is used only when the current mode has both a distance and a damp. With either
// at 0 MoveForwardPoint does not steer it while the stick is held, so the manager's position is
// given instead.
glm::vec3 PlayerManager::CameraTarget() const {
  if (_current.distance > 0.0f && _current.damp > 0.0f) return _forwardPoint;
  return transform().position();
}

// The scene field names an object, not a component, so the worm is looked up by its interface. The
// cast reaches the Component side of the same object, which the guarding reference needs; a null
// worm gives an empty reference.
bool PlayerManager::FindWorm() {
  GameObject* object = _wormController.Get();
  if (object == nullptr) return false;
  _worm = object->GetComponent<IWormActor>();
  _wormComponent = Ref<Component>(dynamic_cast<Component*>(_worm));
  return _worm != nullptr;
}

// A named object decides alone: if it has no attack, that is logged and the hero's children are
// not searched. With the field empty the children are searched, and finding nothing there is
// accepted without a message.
void PlayerManager::FindHeroAttack() {
  _heroAttack = nullptr;
  if (GameObject* object = _heroAttackController.Get()) {
    _heroAttack = object->GetComponent<IHeroAttackController>();
    if (_heroAttack == nullptr) {
      Debug::LogErrorF(
          "PlayerManager '{0}': field _heroAttackController names no hero attack; the hero does not fight",
          gameObject().name());
    }
  } else if (const HeroController* hero = _heroController.Get()) {
    _heroAttack = hero->gameObject().GetComponentInChildren<IHeroAttackController>(true);
  }
  _heroAttackComponent = Ref<Component>(dynamic_cast<Component*>(_heroAttack));
}

// Leaves out launchers whose component has gone, so the list can be shorter than the one
// FindHarpoons built.
std::vector<IHarpoonLauncher*> PlayerManager::HarpoonLaunchers() const {
  std::vector<IHarpoonLauncher*> launchers;
  for (const Launcher& entry : _launchers) {
    if (entry.component) launchers.push_back(entry.launcher);
  }
  return launchers;
}

void PlayerManager::FindHarpoons() {
  // Cleared first so that a second call does not list a launcher twice.
  _launchers.clear();
  std::vector<IHarpoonLauncher*> found;
  for (const auto& [field, object] : {std::pair{"_harpoonController", &_harpoonController},
                                      std::pair{"_tentacleController", &_tentacleController}}) {
    if (!*object) continue;
    if (auto* launcher = (*object)->GetComponent<IHarpoonLauncher>()) {
      found.push_back(launcher);
    } else {
      Debug::LogErrorF("PlayerManager '{0}': field {1} names no harpoon launcher", gameObject().name(),
                       field);
    }
  }
  // The worm's children are searched only when both fields are empty. One filled field is enough
  // to make the fields the full list.
  if (!_harpoonController && !_tentacleController && _wormController)
    _wormController->GetComponentsInChildren<IHarpoonLauncher>(found, true);
  for (IHarpoonLauncher* launcher : found)
    _launchers.push_back(Launcher{launcher, Ref<Component>(dynamic_cast<Component*>(launcher))});
}

// A launcher works in its own state of the worm, and only while the hero rides; the one that
// works now shows its reach with the ring.
void PlayerManager::UpdateHarpoons(WormState state) {
  // While riding above ground, the launchers of the surface are on and those of the underground
  // attack are off; in the Attacking state it is the other way round. In any other state, and
  // always on foot, all of them are switched off.
  const bool mounted = IsMounted();
  for (const Launcher& entry : _launchers) {
    if (!entry.component) continue;
    const WormState working =
        entry.launcher->IsUndergroundAttack() ? WormState::Attacking : WormState::AboveGround;
    if (mounted && state == working) entry.launcher->SetDamageRangeUI();
    entry.launcher->SetActive(mounted && state == working);
  }
}

// Goes on after a missing part so that one start reports every gap. Only the hero, the worm and
// the heroes system decide the result; the attack, the harpoons and the respawn points may be
// missing and cost just their own feature.
bool PlayerManager::CheckSceneReferences() {
  bool complete = true;
  if (!_heroController) {
    Debug::LogErrorF(
        "PlayerManager '{0}': field _heroController names no hero controller; the player is inert",
        gameObject().name());
    complete = false;
  }
  if (!FindWorm()) {
    Debug::LogErrorF(
        "PlayerManager '{0}': field _wormController names no worm controller; the player is inert",
        gameObject().name());
    complete = false;
  }
  if (_heroesSystem == nullptr) complete = false;  // injection has said so
  FindHeroAttack();
  FindHarpoons();
  for (const auto& [field, point] : {std::pair{"_heroRespawnPoint", &_heroRespawnPoint},
                                     std::pair{"_wormRespawnPoint", &_wormRespawnPoint}}) {
    if (!*point) {
      Debug::LogErrorF(
          "PlayerManager '{0}': field {1} names no transform; that actor is not moved at respawn",
          gameObject().name(), field);
    }
  }
  return complete;
}

void PlayerManager::OnStart() {
  _cameraController =
      Ref<CameraFollowController>(gameObject().scene().FindObjectOfType<CameraFollowController>());
  // Each early return in this method leaves _active false, which keeps Update, the navigation
  // points and the respawn from touching parts that were never set up.
  if (!_cameraController) {
    Debug::LogError("No camera controller found.");
    return;
  }
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    Debug::LogError("No joystick found.");
    return;
  }
  _joystick = &PlayerInput::Get(*engine).stick();
  // Done before the references are checked, so the camera has its player even when the player
  // turns out to be inert.
  _cameraController->SetPlayer(*this);
  if (!CheckSceneReferences()) return;

  HeroController& hero = *_heroController;
  hero.StartUp(*this, *HeroModel());
  _worm->StartUp(*this, *WormModel());
  // Observed only after StartUp has put the worm on the surface. The first ChangeNavigationType
  // below passes on the current state itself.
  Observe(_worm->CurrentState(),
          Callback<void(const WormState&)>::Bind<&PlayerManager::OnWormStateChanged>(this));
  // Set up before the subscriptions to attack speed and range, whose handlers feed this same
  // attack.
  if (IHeroAttackController* attack = HeroAttackController()) attack->Setup(*_heroesSystem);
  // Through the reference: the hero's object may go before this manager at teardown.
  Observe(HeroModel()->Health(),
          Callback<void(const float&)>::Bind(this,
                                             [this](const float& health) {
                                               if (HeroController* heroController = _heroController.Get())
                                                 heroController->OnHealthChanged(health);
                                             }),
          true);
  Observe(HeroModel()->AttackSpeed(),
          Callback<void(const float&)>::Bind<&PlayerManager::OnHeroAttackSpeedChanged>(this), true);
  Observe(HeroModel()->AttackRange(),
          Callback<void(const float&)>::Bind<&PlayerManager::OnHeroAttackRangeChanged>(this), true);
  if (_progressSystem != nullptr) {
    IProgressModel& progress = _progressSystem->ProgressModel();
    Observe(progress.XpGainedSignal(),
            Callback<void(const int32_t&)>::Bind<&PlayerManager::OnXpGained>(this));
    Observe(progress.CurrentLevel(), Callback<void(const int32_t&)>::Bind<&PlayerManager::OnLevelUp>(this));
  }
  // Has to be set before the next call, because ChangeNavigationType returns at once while the
  // player is inactive.
  _active = true;
  // The game always starts with the hero on foot.
  ChangeNavigationType(NavigationType::Dismounted, nullptr, false);
  // Starts the point on the actor, so that the first frames do not ease in from some other place.
  _forwardPoint = ActorInControlPosition();
}

void PlayerManager::Update() {
  if (!_active || _joystick == nullptr) return;
  glm::vec3 direction(_joystick->horizontal(), 0.0f, _joystick->vertical());
  const float length = glm::length(direction);
  // A corner push of (1, 1) has length 1.41 and becomes (0.71, 0.71), so diagonals are not faster.
  // Shorter pushes keep their length, which lets a half push stay a half push.
  if (length > 1.0f) direction /= length;
  const bool isValidInput = glm::length(direction) >= MIN_INPUT_AXIS_VALUE;
  const Engine* engine = Engine::Current();
  const float deltaTime = engine != nullptr ? engine->time().deltaTime() : 0.0f;
  // The point moves before the event goes out, so it is aimed from where the actor stood before
  // the movers heard this frame's input. A push too small to count uses the release damp.
  MoveForwardPoint(direction, isValidInput ? _current.damp : _current.releaseDamp, deltaTime);
  // Sent every frame, also with the stick at rest, so listeners learn from isValidInput that the
  // input has ended.
  _inputUpdate.Notify(PlayerInputEvent{direction, isValidInput, deltaTime});
}

void PlayerManager::MoveForwardPoint(const glm::vec3& direction, float damp, float deltaTime) {
  // A damp or distance of 0 or less switches the leading point off for this mode.
  if (damp <= 0.0f || _current.distance <= 0.0f) return;
  // Letting go switches to the slower release damp: the point eases to rest instead of carrying
  // the speed it had while the stick was held.
  if (!Mathf::Approximately(damp, _activeDampValue) && damp > _current.damp)
    _forwardPointVelocity = glm::vec3(0.0f);
  _activeDampValue = damp;
  glm::vec3 forward = Vector3::Forward;
  glm::vec3 right = Vector3::Right;
  // The stick is read relative to the view: up is away from the camera, whichever way it faces.
  // Dropping y keeps the point at the actor's height however far the camera looks down.
  if (const Transform* camera = CameraTransform()) {
    forward = camera->forward();
    right = camera->right();
  }
  forward.y = 0.0f;
  right.y = 0.0f;
  const glm::vec3 relative = direction.z * forward + direction.x * right;
  // With a distance of 3 and the stick half way to the right, the target lies 1.5 units from the
  // actor along the camera's right.
  const glm::vec3 target = ActorInControlPosition() + relative * _current.distance;
  // SmoothDamp keeps its speed in _forwardPointVelocity between frames, so that field must not be
  // changed elsewhere without a reason like the one above.
  _forwardPoint =
      Vector3::SmoothDamp(_forwardPoint, target, _forwardPointVelocity, _activeDampValue, deltaTime);
}

// Touching a marker of the type already in force does nothing, so crossing a mount point while
// riding does not start a new placement.
void PlayerManager::NavigationTypePointReached(const MountDismountEntryPoint& navigationEntryPoint) {
  if (!_active || navigationEntryPoint.Type() == _currentNavigation) return;
  ChangeNavigationType(navigationEntryPoint.Type(), navigationEntryPoint.AnchorPoint(), true);
}

// Both actors stay locked from here until the hero is in place. Every branch therefore has to end
// in UnlockAfterNavigationChange, either at once or when the placement completes; a new branch
// without it would leave the player unable to move. The anchor matters only for a dismount.
void PlayerManager::ChangeNavigationType(NavigationType type, Transform* anchor, bool animate) {
  if (!_active) return;
  // A placement still running would go on moving the hero after this change has placed him.
  _placement.Kill();
  const bool mounted = type == NavigationType::Mounted;
  _current = mounted
                 ? ForwardPointSettings{_fpDistanceMounted, _fpDampMounted, _fpReleaseDampMounted}
                 : ForwardPointSettings{_fpDistanceDismounted, _fpDampDismounted, _fpReleaseDampDismounted};
  Transform& hero = _heroController->TransformCached();
  Transform& worm = _worm->ActorTransform();
  // Switched at once, not at the end of the placement, so position queries and the leading point
  // follow the new actor while the hero is still on his way.
  _currentActor = Ref<Transform>(mounted ? &worm : &hero);
  HeroModel()->SetActiveMovementLock(true);
  WormModel()->SetActiveMovementLock(true);
  if (CameraFollowController* rig = _cameraController.Get())
    rig->SetTargetFoV(mounted ? _fovMounted : _fovDismounted);
  _currentNavigation = type;
  // The worm's state has not changed, but which launchers work also depends on riding, so the
  // handler is run by hand after the new type has been recorded.
  OnWormStateChanged(_worm->CurrentState().Value());
  Debug::LogF("PlayerManager: navigation {0}", NavigationTypeName(type));

  Transform* wormAnchor = _worm->HeroAnchorPoint();
  if (mounted) {
    if (wormAnchor != nullptr) {
      PlaceForMount(hero, *wormAnchor, animate);
    } else {
      Debug::LogErrorF("PlayerManager '{0}': the worm has no hero anchor point; the hero stays where he is",
                       gameObject().name());
      UnlockAfterNavigationChange();
    }
  } else if (wormAnchor == nullptr || wormAnchor->childCount() == 0) {
    // Nobody sits on the worm, as at level start, so the hero keeps the place the scene gave him
    // and only the locks are set.
    UnlockAfterNavigationChange();
  } else {
    PlaceForDismount(hero, anchor, animate);
  }
  // The ring on the ground shows the reach of the weapon in use: the hero's blade on foot (the
  // worm's harpoons take theirs while he rides, above).
  if (!mounted) {
    if (IHeroAttackController* attack = HeroAttackController()) attack->SetDamageRangeUI();
  }
  // Comes last, so listeners find the new actor, camera settings and launchers in force. With an
  // animated change the hero may still be moving into place.
  _updateIsMounted.Notify(mounted);
}

// Once the hero is the anchor's child, his seat is simply local zero with no rotation. The tween
// runs in local space, so he arrives on the seat even if the worm moves meanwhile.
void PlayerManager::PlaceForMount(Transform& hero, Transform& anchor, bool animate) {
  hero.SetParent(&anchor, true);
  Tweens* tweens = Tweens::Current();
  if (!animate || tweens == nullptr) {
    hero.setLocalRotation(Quaternion::Identity);
    hero.setLocalPosition(glm::vec3(0.0f));
    UnlockAfterNavigationChange();
    return;
  }
  _placement =
      tweens->CreateSequence()
          .Append(
              DOLocalMove(hero, glm::vec3(0.0f), HERO_MOUNTING_PLACEMENT_DURATION).SetEase(Ease::InOutSine))
          .Insert(HALF_PLACEMENT, DOLocalRotateQuaternion(hero, Quaternion::Identity, HALF_PLACEMENT))
          .OnComplete([this] { UnlockAfterNavigationChange(); })
          .SetTarget(gameObject());
}

// Unlike mounting, this works in world space with a goal fixed at the start, so later movement of
// the worm does not shift the landing place.
void PlayerManager::PlaceForDismount(Transform& hero, Transform* anchor, bool animate) {
  hero.SetParent(&transform(), true);
  const Transform& worm = _worm->ActorTransform();
  // Without an anchor the hero steps off one unit ahead: a worm at (2, 0, 5) facing (0, 0, 1) puts
  // him at (2, 0, 6), turned the same way as the worm.
  const glm::vec3 position = anchor != nullptr ? anchor->position() : worm.position() + worm.forward();
  const glm::quat rotation = anchor != nullptr ? anchor->rotation() : worm.rotation();
  Tweens* tweens = Tweens::Current();
  if (!animate || tweens == nullptr) {
    hero.setPosition(position);
    hero.setRotation(rotation);
    UnlockAfterNavigationChange();
    return;
  }
  _placement = tweens->CreateSequence()
                   .Append(DOMove(hero, position, HERO_MOUNTING_PLACEMENT_DURATION).SetEase(Ease::InOutSine))
                   .Insert(HALF_PLACEMENT, RotateTo(*tweens, hero, rotation, HALF_PLACEMENT))
                   .OnComplete([this, position, rotation] {
                     // The effect belongs to the animated dismount only; a direct placement, as in
                     // a respawn, returns before this. An empty name means no effect.
                     if (!_dismountParticles.empty()) {
                       if (Engine* engine = Engine::Current()) {
                         if (GameObject* effect = Assets::Get(*engine).Instantiate(_dismountParticles)) {
                           effect->transform().setPosition(position);
                           effect->transform().setRotation(rotation);
                         }
                       }
                     }
                     UnlockAfterNavigationChange();
                   })
                   .SetTarget(gameObject());
}

// Leaves exactly one mounting lock on: riding locks the hero and frees the worm, walking does the
// reverse. Other movement locks on the models are not touched.
void PlayerManager::UnlockAfterNavigationChange() {
  const bool mounted = IsMounted();
  HeroModel()->SetActiveMovementLock(mounted);
  WormModel()->SetActiveMovementLock(!mounted);
}

void PlayerManager::OnWormStateChanged(const WormState& state) {
  // The hero disappears into the ground with the worm for its underground attack.
  if (HeroController* hero = _heroController.Get()) hero->SetVisible(state != WormState::Attacking);
  UpdateHarpoons(state);
}

void PlayerManager::RespawnHero() {
  if (!_active) return;
  // A placement in progress would otherwise pull the hero away from the respawn point again.
  _placement.Kill();
  if (!IsMounted()) {
    if (Transform* point = _heroRespawnPoint.Get()) {
      IHeroModel& heroModel = *HeroModel();
      // Holds the hero still during the jump. He is on foot, so he is the actor to free
      // afterwards; the worm's lock stays as it was.
      heroModel.SetActiveMovementLock(true);
      Transform& hero = _heroController->TransformCached();
      hero.setPosition(point->position());
      hero.setRotation(point->rotation());
      heroModel.SetActiveMovementLock(false);
    }
  } else {
    // A riding hero has to leave the worm's anchor as well, so this goes through the full change
    // with the respawn point as the landing place, without animation.
    ChangeNavigationType(NavigationType::Dismounted, _heroRespawnPoint.Get(), false);
  }
  // The worm is reset after the hero has left its anchor, so he is not carried along to the worm's
  // respawn point.
  if (Transform* point = _wormRespawnPoint.Get()) _worm->ResetWorm(*point);
}

// The way in for a death noticed in the scene. The heroes system deals with cargo and health and
// then calls RespawnHero above; calling that one directly would skip both.
void PlayerManager::HandleHeroDeath() {
  if (_heroesSystem != nullptr) _heroesSystem->RespawnHero();
}

// Takes the head bone if the character has one. Otherwise a hero at (4, 0, 2) gives (4, 1.8, 2),
// and without a hero the manager's own position is used.
glm::vec3 PlayerManager::HeadPosition() const {
  const HeroController* hero = _heroController.Get();
  if (hero == nullptr) return transform().position();
  const HeroCharacter* character = hero->_character.Get();
  if (character != nullptr && character->HeadTransform() != nullptr)
    return character->HeadTransform()->position();
  return hero->transform().position() + Vector3::Up * HERO_HEIGHT;
}

// Rounding makes 2.5 show as 2 and 3.5 as 4, and a blow below half a point shows 0. After a lethal
// blow the hero has already been respawned, so the number appears where he stands now.
void PlayerManager::OnDamaged(float damage) {
  if (_feedback != nullptr) {
    // Halves to even, as the number is rounded everywhere else on screen.
    _feedback->ShowDamageBubble(fmt::format("{0}", std::nearbyint(damage)), HeadPosition());
    _feedback->PlayDamageScreen();
  }
  if (_vibration != nullptr) _vibration->Vibrate();
}

void PlayerManager::OnHealed() {
  if (_feedback != nullptr) _feedback->PlayHealScreen();
}

// Through the component's reference: the attack's object may go before this manager.
void PlayerManager::OnHeroAttackSpeedChanged(const float& attackSpeed) {
  if (IHeroAttackController* attack = HeroAttackController()) attack->SetAttackSpeed(attackSpeed);
}

void PlayerManager::OnHeroAttackRangeChanged(const float& attackRange) {
  if (IHeroAttackController* attack = HeroAttackController()) attack->SetAttackRange(attackRange);
}

// A gain of 0 or less shows no bubble.
void PlayerManager::OnXpGained(const int32_t& xp) {
  if (xp > 0 && _feedback != nullptr) _feedback->ShowExperienceBubble(xp, HeadPosition());
}

void PlayerManager::OnLevelUp(const int32_t& level) {
  if (_feedback != nullptr) _feedback->ShowLevelUpBadge(level, HeadPosition());
}

void PlayerManager::PlayLevelUp() {
  HeroController* hero = _heroController.Get();
  if (HeroCharacter* character = hero != nullptr ? hero->Character() : nullptr) character->PlayLevelUp();
}

void PlayerManager::PlayLootCollected() {
  HeroController* hero = _heroController.Get();
  if (HeroCharacter* character = hero != nullptr ? hero->Character() : nullptr) character->LootCollected();
}

// Does not depend on _active, so it tests for the model itself.
void PlayerManager::SetInSpecial(bool inSpecial) {
  if (IHeroModel* worm = WormModel()) worm->SetInSpecial(inSpecial);
}

void PlayerManager::OnApplicationQuit() {
  // The positions are logged first, while the parts can still be asked; hero and worm are tested
  // one by one because either may already be gone.
  if (_active) {
    const HeroController* hero = _heroController.Get();
    IWormActor* worm = WormController();
    const glm::vec3 heroPosition = hero != nullptr ? hero->transform().position() : glm::vec3(0.0f);
    const glm::vec3 wormPosition = worm != nullptr ? worm->ActorTransform().position() : glm::vec3(0.0f);
    Debug::LogF("PlayerManager: quit with hero at {0}, worm at {1}, {2} body segments",
                Position(heroPosition), Position(wormPosition),
                worm != nullptr ? worm->BodySegmentsCount() : 0);
  }
  // The placement's completion callback uses this manager and both models, so it must not be left
  // to run after the quit.
  _placement.Kill();
  _active = false;
  BaseGameEntityController::OnApplicationQuit();
}

// Covers a manager destroyed without the game quitting: the running placement holds a pointer to
// it and has to end first.
void PlayerManager::OnDestroyImplementation() {
  _placement.Kill();
  _active = false;
}

}  // namespace burrow
