/*
 * Runs a launcher's hooks from the model found by _modelId. Each Tick first matches the number of
 * hooks to the model, then, while active, captures the rope source, updates the ring, settles
 * targets and ticks the hooks, so reach checks and ropes share one source position. EnsureModel
 * may run before OnStart through the IHarpoonLauncher calls, so it fetches the system itself when
 * injection has not happened. SetDamageRangeUI claims the ring; elsewhere it is touched only while
 * it follows this launcher's RingTarget.
 */
#include "game/harpoons/harpoon_controller.hpp"

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_combat_type.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/frame/context.hpp"
#include "game/harpoons/harpoon_system.hpp"

namespace burrow {

void HarpoonController::Inject(Injector& in) {
  in(_harpoonSystem);
  in(_enemySystem);
}

void HarpoonController::OnStart() {
  _idleHooks.reserve(HarpoonModel::MAX_CONCURRENT_COUNT);
  _currentTargets.reserve(HarpoonModel::MAX_CONCURRENT_COUNT);
  _hookControllers.reserve(HarpoonModel::MAX_CONCURRENT_COUNT);
  EnsureModel();
  _harpoonSourcePos = Source().position();
}

// The player manager may ask which state the launcher works in before the launcher has started.
void HarpoonController::EnsureModel() {
  if (_modelResolved) return;
  if (_harpoonSystem == nullptr) {
    Context* context = GetContext();
    if (context == nullptr) return;
    _harpoonSystem = context->GetInstanceByType<HarpoonSystem>();
    if (_harpoonSystem == nullptr) return;
  }
  // Set before the lookup, so a missing row is logged once and not searched again. The early
  // returns above leave it false, so a later call tries again.
  _modelResolved = true;
  _model = _harpoonSystem->GetModel(_modelId);
  if (_model == nullptr) {
    Debug::LogErrorF("HarpoonController '{0}': _modelId \"{1}\" names no row of the harpoons table; no hooks",
                     gameObject().name(), _modelId);
    return;
  }
  Observe(static_cast<IObservable<IHarpoonModel>&>(*_model),
          Callback<void(const IHarpoonModel&)>::Bind<&HarpoonController::OnModelChanged>(this));
}

bool HarpoonController::IsUndergroundAttack() {
  EnsureModel();
  return _model != nullptr && _model->IsUndergroundAttack();
}

Transform& HarpoonController::Source() {
  Transform* source = _harpoonSource.Get();
  return source != nullptr ? *source : transform();
}

Transform& HarpoonController::RingTarget() {
  Transform* parent = transform().parent();
  return parent != nullptr ? *parent : transform();
}

void HarpoonController::Update() {
  const Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  Tick(engine->time().time(), engine->time().deltaTime());
}

void HarpoonController::Tick(double time, float deltaTime) {
  BalanceHooks();
  if (!_harpoonActive) return;
  _harpoonSourcePos = Source().position();
  // _currentTargets still holds the last tick's result here, so the ring answers a new or lost
  // target one tick later.
  ShowRing();
  CheckTargets(time);
  for (const Ref<HarpoonHookController>& hook : _hookControllers) {
    if (HarpoonHookController* running = hook.Get()) running->Tick(_harpoonSourcePos, time, deltaTime);
  }
}

// Hooks are added and removed at the back. If the count falls from 3 to 1, the last two are
// cleared and destroyed while the first keeps its target. Without a model the wanted count is 0,
// so AddHook is not reached with a null _model.
void HarpoonController::BalanceHooks() {
  const size_t wanted = _model != nullptr ? static_cast<size_t>(_model->ConcurrentCount()) : 0;
  while (_hookControllers.size() > wanted) {
    if (HarpoonHookController* hook = _hookControllers.back().Get()) {
      hook->ClearTarget();
      hook->gameObject().scene().Destroy(hook->gameObject());
    }
    _hookControllers.pop_back();
  }
  while (_hookControllers.size() < wanted) {
    // A failed AddHook leaves the size as it was; without this return the loop would never end.
    if (!AddHook()) return;
  }
}

bool HarpoonController::AddHook() {
  // After one failure the template is not tried again, which keeps this per-frame call from
  // logging every frame.
  if (_templateReported) return false;
  Engine* engine = Engine::Current();
  Assets* assets = engine != nullptr ? engine->GetService<Assets>() : nullptr;
  Transform& source = Source();
  GameObject* made = assets != nullptr && assets->HasPrefab(_hookTemplate)
                         ? assets->Instantiate(_hookTemplate, &source)
                         : nullptr;
  HarpoonHookController* hook = made != nullptr ? made->GetComponent<HarpoonHookController>() : nullptr;
  if (hook == nullptr) {
    _templateReported = true;
    Debug::LogErrorF(
        "HarpoonController '{0}': hook template \"{1}\" makes no hook; the launcher has no hooks",
        gameObject().name(), _hookTemplate);
    if (made != nullptr) made->scene().Destroy(*made);
    return false;
  }
  Transform& placed = made->transform();
  // Placed before Init, which fills the rope samples from the hook's position.
  placed.setLocalPosition(glm::vec3(0.0f));
  placed.setRotation(Quaternion::Identity);
  _hookControllers.emplace_back(&hook->Init(this, *_model));
  return true;
}

// A hooked enemy is judged without the nearest range, so pulling it in close does not free it.
// With a farthest range of 10 and the default tolerance of 1.5, an enemy at 11 is kept by its hook
// but not taken by an idle one.
bool HarpoonController::IsValidTarget(EnemyController& enemy, bool existing) const {
  if (_model == nullptr) return false;
  // Distance first: most of a horde is out of reach, and its models need not be read then.
  const glm::vec3 offset = enemy.TargetPoint().position() - _harpoonSourcePos;
  const float distance = glm::length(offset);
  const bool inReach = existing ? distance <= _model->MaxRange() + _existingTargetOutOfRangeTolerance
                                : _model->MinRange() <= distance && distance <= _model->MaxRange();
  if (!inReach) return false;
  IEnemyModel* enemyModel = enemy.Model();
  if (enemyModel == nullptr) return false;
  if (enemyModel->Config().CombatType() != EnemyCombatType::Horde) return false;
  return !enemyModel->Dead() && !enemyModel->Freed();
}

bool HarpoonController::IsTargeted(const EnemyController* enemy) const {
  for (const EnemyController* target : _currentTargets) {
    if (target == enemy) return true;
  }
  return false;
}

// The first pass drops targets that are gone or no longer valid and sorts hooks into busy and
// idle; the second hands free enemies to the idle ones. _currentTargets must be complete before
// the second pass, or an enemy held by a later hook could be taken twice.
void HarpoonController::CheckTargets(double time) {
  _idleHooks.clear();
  _currentTargets.clear();
  for (const Ref<HarpoonHookController>& ref : _hookControllers) {
    HarpoonHookController* hook = ref.Get();
    if (hook == nullptr) continue;
    if (hook->HasTarget()) {
      EnemyController* target = hook->Target();
      if (target == nullptr || !IsValidTarget(*target, true)) hook->ClearTarget();
    }
    // Asked again because the hook may just have been cleared; it then counts as idle and can take
    // a new enemy this frame.
    if (hook->HasTarget()) {
      _currentTargets.push_back(hook->Target());
    } else {
      _idleHooks.push_back(hook);
    }
  }
  if (_idleHooks.empty() || _enemySystem == nullptr) return;
  size_t next = 0;
  for (EnemyController* enemy : _enemySystem->AllEnemies()) {
    if (next == _idleHooks.size()) break;
    if (IsTargeted(enemy) || !IsValidTarget(*enemy, false)) continue;
    _idleHooks[next++]->SetTarget(*enemy, time);
    _currentTargets.push_back(enemy);
  }
}

void HarpoonController::ReleaseAll() {
  for (const Ref<HarpoonHookController>& ref : _hookControllers) {
    if (HarpoonHookController* hook = ref.Get()) hook->ClearTarget();
  }
  _currentTargets.clear();
}

void HarpoonController::SetActive(bool harpoonActive) {
  _harpoonActive = harpoonActive;
  // Let go here because Tick returns early while the launcher is off and would not clear the
  // hooks.
  if (!harpoonActive) ReleaseAll();
  ShowRing();
}

void HarpoonController::SetDamageRangeUI() {
  RangeDecal* ring = _rangeDecal.Get();
  if (ring == nullptr) return;
  EnsureModel();
  // Comes before ShowRing, which ignores a ring that follows something else.
  ring->Follow(&RingTarget(), _model != nullptr ? _model->MaxRange() : 0.0f);
  ShowRing();
}

void HarpoonController::ShowRing() {
  RangeDecal* ring = _rangeDecal.Get();
  // While another weapon has the ring it is not this launcher's to show or hide.
  if (ring == nullptr || ring->Target() != &RingTarget()) return;
  ring->Show(_harpoonActive && !_currentTargets.empty());
}

void HarpoonController::OnModelChanged(const IHarpoonModel& model) {
  // A longer rope bought while the ring is out shows at once.
  RangeDecal* ring = _rangeDecal.Get();
  if (ring != nullptr && ring->Target() == &RingTarget()) ring->Follow(&RingTarget(), model.MaxRange());
}

void HarpoonController::OnApplicationQuit() {
  BaseGameEntityController::OnApplicationQuit();
  // The attribute cache goes with the level's systems, after this.
  if (_model != nullptr) _model->Destroy();
}

void HarpoonController::OnDestroyImplementation() {
  if (_model != nullptr) _model->Destroy();
}

}  // namespace burrow
