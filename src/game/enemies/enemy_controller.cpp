/*
 * Ties one pooled scene object to one enemy model at a time. Setup ends the previous use, then
 * takes the systems from the context, observes the model and builds the behaviours on a fresh data
 * object. Each fixed step refreshes that data and lets the behaviours compete in list order, while
 * the model's changes drive the HUD, the visuals and the death. HUD views arrive through a
 * callback, so each request carries a number that tells a current view from a stale one. The
 * object must stand at its spawn point before Setup, which records that position.
 */
#include "game/enemies/enemy_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/collision_geometry.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/enemies/behaviours/chase_behaviour.hpp"
#include "game/enemies/behaviours/flee_behaviour.hpp"
#include "game/enemies/behaviours/idle_behaviour.hpp"
#include "game/enemies/behaviours/leash_behaviour.hpp"
#include "game/enemies/behaviours/melee_behaviour.hpp"
#include "game/enemies/behaviours/ranged_behaviour.hpp"
#include "game/enemies/behaviours/wander_behaviour.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/enemy_view.hpp"
#include "game/enemies/i_enemy_loot_dropper.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/worm/nav_mesh_area.hpp"

namespace burrow {
namespace {

// Every Setup builds its set in this one list, so a respawn does not grow a new list each time.
BaseBehaviour::List& BehaviourBuilder() {
  static BaseBehaviour::List builder;
  return builder;
}

}  // namespace

void EnemyController::Awake() {
  if (!_visualController)
    _visualController = gameObject().GetComponentInChildren<EnemyVisualController>(true);
  if (!_agent) _agent = gameObject().GetComponentInChildren<NavMeshAgent>(true);
  if (!_collider) _collider = gameObject().GetComponentInChildren<Collider>(true);
  if (NavMeshAgent* agent = _agent.Get()) {
    // Behaviours turn the enemy themselves.
    agent->setUpdateRotation(false);
    // Copied before any use can change them, as Setup restores the agent from this copy.
    _prefabAgentSettings = agent->settings();
    agent->setEnabled(false);
  }
  // Taken once, so later changes of scale do not reach Radius().
  _radius = ComputeRadius();
}

float EnemyController::ComputeRadius() const {
  const Collider* collider = _collider.Get();
  if (collider == nullptr) return 0.0f;
  // The prefab's own scale: the shrink of a death or a pop-in must not narrow the clearance.
  const glm::vec3 scale = glm::abs(transform().lossyScale());
  switch (collider->kind()) {
    case collision::ShapeKind::Sphere:
      // The largest axis scale counts: radius 0.5 at scale (1, 2, 1) gives 1.
      return static_cast<const SphereCollider*>(collider)->radius() * std::max({scale.x, scale.y, scale.z});
    case collision::ShapeKind::Box:
      return static_cast<const BoxCollider*>(collider)->size().x * 0.5f * scale.x;
    case collision::ShapeKind::Capsule: {
      const auto* capsule = static_cast<const CapsuleCollider*>(collider);
      // A capsule lying along X reaches sideways by half its height, but never by less than its
      // radius: height 2 and radius 0.5 at scale 1 give 1.
      if (capsule->direction() == CapsuleDirection::X)
        return std::max(capsule->height() * 0.5f, capsule->radius()) * scale.x;
      // For the other directions the radius is the reach, scaled by the larger of the two axes
      // across the capsule.
      const float across = capsule->direction() == CapsuleDirection::Y ? std::max(scale.x, scale.z)
                                                                       : std::max(scale.x, scale.y);
      return capsule->radius() * across;
    }
  }
  return 0.0f;
}

Transform& EnemyController::TargetPoint() {
  if (Transform* point = _targetPoint.Get()) return *point;
  return transform();
}

void EnemyController::Setup(IEnemyModel& model, const IEnemySpawnArea& spawnArea, Context& context) {
  // The old use is undone before any field changes: RemoveHud must hand the bar back to the canvas
  // system it came from, and the old behaviours must go before their data is replaced.
  CleanupBindings();
  RemoveHud(_healthBar, _enemyViewPrefab);
  ReleaseBehaviours();
  NavMeshAgent* agent = _agent.Get();
  if (agent != nullptr) {
    agent->setSettings(_prefabAgentSettings);
    agent->setUpdateRotation(false);
    agent->setAreaMask(model.Config().CombatType() == EnemyCombatType::Horde ? NavMeshArea::Worm
                                                                             : NavMeshArea::Platform);
  }
  // Set before the Observe calls below, because the death and health bar handlers do nothing
  // without a model.
  _model = &model;
  _spawnArea = &spawnArea;
  _context = &context;
  _enemySystem = context.GetInstanceByType<EnemySystem>();
  _canvasSystem = context.GetInstanceByType<CanvasSystem>();
  _resourcesSystem = context.GetInstanceByType<ResourcesSystem>();
  _itemSystem = context.GetInstanceByType<ItemSystem>();
  // An enemy last used while disconnected would otherwise never think again, as OnFixedUpdate
  // returns early on this flag.
  _disconnected = false;
  // OnDead switched it off in the previous use.
  if (Collider* collider = _collider.Get()) collider->setEnabled(true);
  // OnDead later drops the loot at this height.
  _initialPosition = transform().position();
  EnemyVisualController* visual = _visualController.Get();
  if (visual != nullptr) visual->Setup(model, &context);

  Observe(model.IsDead(), Callback<void(const bool&)>::Bind<&EnemyController::OnDead>(this));
  Observe(model.Health(), Callback<void(const float&)>::Bind<&EnemyController::OnHealthForBar>(this), true);
  Observe(model.Health(), Callback<void(const float&)>::Bind<&EnemyController::OnHealthForVisual>(this));
  Observe(model.IsShowNotification(),
          Callback<void(const bool&)>::Bind<&EnemyController::OnShowNotification>(this), true);

  // Static, so that a reference to it stays valid after Setup returns.
  static const SharedBehaviourData kNoShared;
  const SharedBehaviourData& shared = _enemySystem != nullptr ? _enemySystem->SharedData() : kNoShared;
  HeroesSystem* heroes = context.GetInstanceByType<HeroesSystem>();
  NavigationSystem* navigation = context.GetInstanceByType<NavigationSystem>();
  _data = std::make_unique<BehaviourDataClass>(shared, &context, *this, model, heroes, navigation);
  BuildBehaviours();
}

// The order of these calls is the priority, as OnFixedUpdate runs the first active behaviour. A
// behaviour's place in the list is also its bit in _unsettled, so the list must not change without
// setting that mask anew.
void EnemyController::BuildBehaviours() {
  BaseBehaviour::List& builder = BehaviourBuilder();
  builder.clear();
  BehaviourDataClass& data = *_data;
  LeashBehaviour::TryAddBehaviour(builder, data);
  MeleeBehaviour::TryAddBehaviour(builder, data);
  RangedBehaviour::TryAddBehaviour(builder, data);
  ChaseBehaviour::TryAddBehaviour(builder, data);
  FleeBehaviour::TryAddBehaviour(builder, data);
  WanderBehaviour::TryAddBehaviour(builder, data);
  IdleBehaviour::TryAddBehaviour(builder, data);
  _behaviours.clear();
  _behaviours.reserve(builder.size());
  for (auto& behaviour : builder) _behaviours.push_back(std::move(behaviour));
  builder.clear();
  // All bits set: each new behaviour gets one reset the first time a higher one runs before it has
  // been asked.
  _unsettled = ~0u;
}

void EnemyController::ReleaseBehaviours() {
  // The old set leaves the attack clip's event before it goes, so it can never swing again.
  if (_visualController) {
    for (auto& behaviour : _behaviours) behaviour->Release();
  }
  // The behaviours were built on _data, so they go before it.
  _behaviours.clear();
  _data.reset();
}

void EnemyController::ResetBehaviours() {
  for (auto& behaviour : _behaviours) behaviour->OnBehaviourReset();
  // Everything has just been reset, so no behaviour needs another reset until it is asked again.
  _unsettled = 0;
}

void EnemyController::OnUpdate(float, float) {
  if (EnemyVisualController* visual = _visualController.Get()) visual->OnUpdate();
}

void EnemyController::OnFixedUpdate(float time, float deltaTime) {
  if (_disconnected || _model == nullptr || _model->Dead() || _data == nullptr) return;
  NavMeshAgent* agent = _agent.Get();
  // The agent is switched on here, at the first step after a spawn. This also undoes a bare
  // DisableAgent; only DisconnectAgent keeps the agent off, through the flag tested above.
  if (agent != nullptr && !agent->enabled()) agent->setEnabled(true);
  // Must come before the loop, so that the behaviours decide on this step's position.
  _data->Refresh(transform().position());
  bool ran = false;
  // Take melee, chase and wander with chase active. Melee is asked and refuses, keeping bit 0;
  // chase runs with bit 1; wander is reset if bit 2 is set, and the bit is cleared. If chase runs
  // again next step, wander is not touched at all.
  for (size_t i = 0; i < _behaviours.size(); ++i) {
    BaseBehaviour& behaviour = *_behaviours[i];
    const std::uint32_t bit = 1u << i;
    if (ran) {
      // A reset only clears the behaviour's own fields, so one already reset and not asked since
      // is left alone: with ten thousand enemies, touching every idle behaviour every step was
      // what made the step cost more than ten times a thousand enemies' one.
      if ((_unsettled & bit) != 0) behaviour.OnBehaviourReset();
      _unsettled &= ~bit;
      continue;
    }
    _unsettled |= bit;  // asking may start its countdowns
    // A refusal is not a reset: the behaviour keeps its countdowns and its bit until a higher one
    // runs.
    if (!behaviour.IsBehaviourActive(time, deltaTime)) continue;
    behaviour.DoFixedUpdate(time, deltaTime);
    ran = true;
  }
  // Runs whether or not a behaviour was active, but not for a dead or disconnected enemy, which
  // left at the top.
  _model->Regenerate(deltaTime);
}

void EnemyController::Nudge(const glm::vec3& direction) {
  NavMeshAgent* agent = _agent.Get();
  if (agent != nullptr && agent->enabled()) agent->Move(direction);
}

// The agent goes off first, so that it and the tween do not both move the transform. Nothing here
// reconnects it when the tween ends; the caller does that with ConnectAgent.
Tween EnemyController::MoveTo(const glm::vec3& position, float duration) {
  DisconnectAgent();
  if (EnemyVisualController* visual = _visualController.Get()) visual->SetScared();
  return DOMove(transform(), position, duration);
}

void EnemyController::DisconnectAgent() {
  DisableAgent();
  ResetBehaviours();
  // Without the flag the next OnFixedUpdate would switch the agent on again.
  _disconnected = true;
}

void EnemyController::ConnectAgent() {
  EnableAgent();
  // Countdowns begun before the disconnect must not carry over.
  ResetBehaviours();
  _disconnected = false;
}

void EnemyController::DisableAgent() {
  if (NavMeshAgent* agent = _agent.Get()) agent->setEnabled(false);
}

void EnemyController::EnableAgent() {
  if (NavMeshAgent* agent = _agent.Get()) agent->setEnabled(true);
}

void EnemyController::OnDead(const bool& dead) {
  if (!dead || _model == nullptr) return;
  if (Collider* collider = _collider.Get()) collider->setEnabled(false);
  const glm::vec3 position = transform().position();
  IEnemyLootDropper* dropper = _enemySystem != nullptr ? _enemySystem->LootDropper() : nullptr;
  // Loot lands at spawn height below the place of death: an enemy spawned at y 0 that dies at (3,
  // 2.5, 7) drops it at (3, 0, 7).
  if (dropper != nullptr) dropper->DropLoot(glm::vec3(position.x, _initialPosition.y, position.z), *_model);
  RemoveHud(_healthBar, _enemyViewPrefab);
  EnemyVisualController* visual = _visualController.Get();
  if (visual == nullptr) {
    // With no visual there is no sequence to wait for, and the model must still be freed.
    OnDeathShown();
    return;
  }
  // The sequence may outlast this object, so the callback holds a Ref and checks it instead of
  // keeping a plain this.
  Ref<EnemyController> self(this);
  visual->PlayDeath([self] {
    if (EnemyController* controller = self.Get()) controller->OnDeathShown();
  });
}

void EnemyController::OnDeathShown() {
  // The bindings go before Free, so that nothing Free changes in the model comes back to these
  // handlers.
  CleanupBindings();
  if (_model != nullptr) _model->Free();
}

void EnemyController::OnHealthForBar(const float& health) {
  if (_model == nullptr) return;
  // Both ends hide the bar: with a maximum of 100, health 99 shows it, while 100 and 0 remove it.
  if (health > 0.0f && health < _model->Config().MaxHealth()) {
    ShowHud(_healthBar, _enemyViewPrefab, true, true);
  } else {
    RemoveHud(_healthBar, _enemyViewPrefab);
  }
}

void EnemyController::OnHealthForVisual(const float& health) {
  if (EnemyVisualController* visual = _visualController.Get()) visual->OnHealthChanged(health);
}

void EnemyController::OnShowNotification(const bool& show) {
  if (show) {
    ShowHud(_questMarker, _questMarkerPrefab, false, false);
  } else {
    RemoveHud(_questMarker, _questMarkerPrefab);
  }
}

void EnemyController::ShowHud(HudPiece& piece, const std::string& address, bool popIn, bool healthBar) {
  // Health changes call this again and again; only the first call asks the canvas for a view.
  if (piece.wanted) return;
  piece.wanted = true;
  if (address.empty() || _canvasSystem == nullptr) return;
  // If a piece is shown, removed and shown again before its view arrives, request 1 is stale and
  // only request 2 is accepted. Both pieces share the counter, so no number serves two requests.
  const uint32_t request = ++_hudRequests;
  piece.request = request;
  Ref<EnemyController> self(this);
  // Points into this controller, so the callback may use it only after self proves alive.
  HudPiece* target = &piece;
  _canvasSystem->InstantiateView(
      address, HudLayer::Rear, [self, target, request, address, popIn, healthBar](GameObject& view) {
        if (EnemyController* controller = self.Get())
          controller->OnHudReady(*target, request, address, view, popIn, healthBar);
      });
}

void EnemyController::OnHudReady(HudPiece& piece, uint32_t request, const std::string& address,
                                 GameObject& view, bool popIn, bool healthBar) {
  // Unwanted by the time it came (healed, dead, set up again): straight back to the canvas.
  if (!piece.wanted || piece.request != request || _canvasSystem == nullptr) {
    if (_canvasSystem != nullptr) _canvasSystem->ReleaseView(address, HudLayer::Rear, view);
    return;
  }
  piece.view = Ref<GameObject>(&view);
  if (healthBar && _model != nullptr) {
    if (auto* enemyView = view.GetComponent<EnemyView>())
      enemyView->Setup(std::make_unique<EnemyViewModel>(*_model, _resourcesSystem, _itemSystem));
  }
  if (auto* billboard = view.GetComponent<BillboardController>()) {
    billboard->Setup(TargetPoint());
    billboard->PresentHUD(!popIn);
  }
}

void EnemyController::RemoveHud(HudPiece& piece, const std::string& address) {
  // Cleared even when there is no view yet, which makes OnHudReady turn away one still on its way.
  piece.wanted = false;
  piece.request = 0;
  GameObject* view = piece.view.Get();
  piece.view = nullptr;
  if (view == nullptr) return;
  // The view model reads this enemy's model, so it must go before the canvas takes the view back.
  // A quest marker has none and skips this.
  if (auto* enemyView = view->GetComponent<EnemyView>()) enemyView->DestroyViewModel();
  if (_canvasSystem != nullptr) _canvasSystem->ReleaseView(address, HudLayer::Rear, *view);
}

void EnemyController::OnDisable() {
  ResetBehaviours();
  RemoveHud(_questMarker, _questMarkerPrefab);
}

void EnemyController::OnDestroyImplementation() {
  ReleaseBehaviours();
}

}  // namespace burrow
