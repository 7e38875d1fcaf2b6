/*
 * Runs one gate from start to destruction. OnStart fetches the model and requests the two markers,
 * then the kinds part: a remain-open gate listens to its model and opens through a camera visit,
 * while an ordinary one is driven by the trigger callbacks and by Update, which feeds
 * GatePresence. Both open through OpenDoor, but only Update closes. A null model marks a gate that
 * never started properly, so the handlers test it first.
 */
#include "game/gates/gate_controller.hpp"

#include "engine/collision/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/gates/gate_model.hpp"
#include "game/gates/gates_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/pools/id_component.hpp"
#include "game/requirements/item_lock_through_quest_view.hpp"
#include "game/requirements/item_lock_through_quest_view_model.hpp"
#include "game/requirements/level_lock_view.hpp"
#include "game/requirements/level_lock_view_model.hpp"

namespace burrow {

void GateController::Inject(Injector& in) {
  in(_gatesSystem);
  in(_heroesSystem);
  in(_canvasSystem);
  in(_navigationSystem);
}

std::string GateController::Id() const {
  IdComponent* id = _idComponent.Get();
  if (id == nullptr) id = gameObject().GetComponent<IdComponent>();
  return id != nullptr ? id->Id() : gameObject().name();
}

void GateController::OnStart() {
  if (_gatesSystem == nullptr) return;
  const std::string id = Id();
  _model = _gatesSystem->GetModel(id);
  if (_model == nullptr) {
    // Left as placed: shut, without markers.
    Debug::LogErrorF("GateController: object '{0}' names gate '{1}', which the gates table does not have",
                     gameObject().name(), id);
    return;
  }
  // GatePresence turns a negative or non-finite delay into 0, so a difference reveals bad scene
  // data: -2 becomes 0 and warns. NaN warns too, as it equals nothing.
  _presence = GatePresence(_closeDelay);
  if (_presence.CloseDelay() != _closeDelay) {
    Debug::LogWarningF("GateController: gate '{0}' has a close delay of {1} s; it shuts at once instead", id,
                       _closeDelay);
  }
  GateModel* model = _model;
  // The callback captures the model, not this controller, so setting up the view needs nothing
  // from the gate itself.
  _levelLockView.Request(_canvasSystem, _levelLockViewPrefab, HudLayer::Rear, transform(),
                         [model](GameObject& view) {
                           if (auto* lock = view.GetComponent<LevelLockView>())
                             lock->Setup(std::make_unique<LevelLockViewModel>(&model->LevelLockModel()));
                         });
  if (Context* context = GetContext()) {
    const std::string itemId = _model->Config().RequiredItemId();
    // The item id is captured by value because the local string ends with OnStart; the context is
    // held by pointer and must be alive when the callback runs.
    _itemLockView.Request(_canvasSystem, _itemLockViewPrefab, HudLayer::Rear, transform(),
                          [context, itemId](GameObject& view) {
                            if (auto* lock = view.GetComponent<ItemLockThroughQuestView>())
                              lock->Setup(std::make_unique<ItemLockThroughQuestViewModel>(*context, itemId));
                          });
  }
  // A gate restored as open needs neither a camera visit nor an observer, so it leaves before
  // both.
  if (_model->IsOpen().Value()) {
    OpenDoor();
    return;
  }
  if (!ShouldRemainOpen()) return;
  Observe(static_cast<IObservable<IGateModel>&>(*_model),
          Callback<void(const IGateModel&)>::Bind<&GateController::OnModelChanged>(this));
  // Conditions met before this start without the gate having opened (the game quit during the
  // camera visit, or nothing is required): no change would ever come, so react to the state now.
  OnModelChanged(*_model);
}

bool GateController::ShouldRemainOpen() const {
  return _model != nullptr && _model->Config().ShouldRemainOpen();
}

bool GateController::IsPlayerBody(const Collider& other) const {
  return _heroesSystem != nullptr && _heroesSystem->IsPlayer(&other.gameObject());
}

void GateController::OnModelChanged(const IGateModel&) {
  // The IsOpen test also stops a notification that arrives while OpenDoor is still running,
  // because _doorOpen is set only at its end.
  if (_model == nullptr || _awaitingCamera || _doorOpen || !_model->IsActive() || _model->IsOpen().Value())
    return;
  NavigateToEventPtr visit;
  if (_navigationSystem != nullptr)
    visit = _navigationSystem->NavigateTo(transform(), NavigationPriority::Default);
  if (visit == nullptr) {
    // No camera to show it: open now rather than never.
    OpenDoor();
    return;
  }
  // Set before the callback is attached: if the callback ran at once, setting the flag afterwards
  // would undo its reset and block every later visit.
  _awaitingCamera = true;
  // The gate may be destroyed before the camera arrives, so the callback holds a Ref and checks it
  // instead of capturing this.
  Ref<GateController> self(this);
  visit->AddOnCameraEntry([self] {
    GateController* gate = self.Get();
    if (gate == nullptr) return;
    gate->_awaitingCamera = false;
    if (!gate->_doorOpen) gate->OpenDoor();
  });
}

void GateController::OnTriggerEnter(Collider& other) {
  if (_model == nullptr || ShouldRemainOpen() || !IsPlayerBody(other)) return;
  // Counted even while the gate is inactive, so that the matching exit finds its enter and the
  // count stays balanced.
  _presence.Enter();
  if (!_doorOpen && _model->IsActive()) OpenDoor();
}

void GateController::OnTriggerExit(Collider& other) {
  if (_model == nullptr || ShouldRemainOpen() || !IsPlayerBody(other)) return;
  _presence.Leave();
}

void GateController::Update() {
  if (_model == nullptr || ShouldRemainOpen()) return;
  const Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  if (_presence.Tick(_doorOpen, engine->time().deltaTime())) CloseDoor();
}

void GateController::OpenDoor() {
  // The gates system is told for both kinds of gate; GateModel::Open ignores the call for an
  // ordinary one.
  if (_gatesSystem != nullptr && _model != nullptr) _gatesSystem->Open(_model->Id());
  // The passage becomes navigable at once, while the slab is still sinking.
  if (NavMeshObstacle* obstacle = _obstacle.Get()) obstacle->setEnabled(false);
  // A door caught halfway through rising would otherwise have two tweens writing the same local
  // height.
  _doorTween.Kill();
  if (Transform* door = _visuals.Get()) {
    // The completion callback gets its own Ref, so it does not touch the controller and skips
    // particles that are gone.
    Ref<ParticleEffect> particles = _particles;
    _doorTween =
        DOLocalMoveY(*door, OPEN_HEIGHT, OPEN_DURATION).SetEase(Ease::InCubic).OnComplete([particles] {
          if (ParticleEffect* effect = particles.Get()) effect->Play();
        });
  }
  _doorOpen = true;
}

void GateController::CloseDoor() {
  // Blocks the passage before the slab has risen. The gates system is not told, since an ordinary
  // gate's model never opened.
  if (NavMeshObstacle* obstacle = _obstacle.Get()) obstacle->setEnabled(true);
  _doorTween.Kill();
  if (Transform* door = _visuals.Get())
    _doorTween = DOLocalMoveY(*door, 0.0f, CLOSE_DURATION).SetEase(Ease::OutCubic);
  _doorOpen = false;
  _presence.Reset();
}

// Each ReleaseShowing names the same view class that OnStart set up on that marker.
void GateController::OnDestroyImplementation() {
  _doorTween.Kill();
  _levelLockView.ReleaseShowing<LevelLockView>();
  _itemLockView.ReleaseShowing<ItemLockThroughQuestView>();
}

}  // namespace burrow
