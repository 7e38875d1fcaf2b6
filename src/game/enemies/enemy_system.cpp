/*
 * Turns rows of the enemy table into models, pairs a model with a pooled object while the enemy is
 * live, and steps those objects every frame and physics step. A spawn adds the pair to two
 * parallel arrays and observes the model; once the model reports itself free, the pair leaves both
 * arrays, the object goes back to its pool, and the kill signal and the experience follow. One
 * index addresses both arrays, so they must change together and in the same way.
 */
#include "game/enemies/enemy_system.hpp"

#include <list>

#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/enemies/i_enemy_loot_dropper.hpp"
#include "game/enemies/i_enemy_projectile_launcher.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/time/time_system.hpp"

namespace burrow {

EnemySystem::EnemySystem(EnemiesConfig config, Transform* poolContainer)
    : AddressablePoolSystem<EnemyController>(poolContainer), _config(std::move(config)) {}

EnemySystem::~EnemySystem() = default;

void EnemySystem::Inject(Injector& in) {
  in(_timeSystem);
  in(_progressSystem);
  in(_heroesSystem);
  in(_navigationSystem);
  in(_context);
}

void EnemySystem::OnInit() {
  // Fills the shared data once at the start, so it does not wait for the first physics step.
  RefreshSharedData();
}

void EnemySystem::OnConnect() {
  // The loot and mortar rooms implement the seams; whichever is registered serves.
  Context* context = _context;
  if (context == nullptr) return;
  // A dropper set beforehand through SetLootDropper is kept; the search only fills an empty place,
  // with the first one found. The launcher below follows the same rule.
  if (_lootDropper == nullptr) {
    const std::list<IEnemyLootDropper*> droppers = context->GetSystems<IEnemyLootDropper>();
    if (!droppers.empty()) _lootDropper = droppers.front();
  }
  if (_projectileLauncher == nullptr) {
    const std::list<IEnemyProjectileLauncher*> launchers = context->GetSystems<IEnemyProjectileLauncher>();
    if (!launchers.empty()) _projectileLauncher = launchers.front();
  }
}

void EnemySystem::OnClean() {
  // The system holds plain pointers to models it does not own, so it must unsubscribe from them
  // before it forgets which ones they are.
  for (const LiveEnemy& live : _live) {
    live.model->RemoveObservation(
        Callback<void(const IEnemyModel&)>::Bind<&EnemySystem::OnModelChanged>(this));
  }
  _live.clear();
  _liveControllers.clear();
}

// Returns a copy, so each model owns its drop rows. A key without a group gives an empty list, not
// an error.
template <typename Row>
std::vector<Row> EnemySystem::DropGroup(const MultiConfigTable<Row>& table, const std::string& key) {
  if (key.empty()) return {};
  const std::vector<Row>* rows = table.GetById(key);
  return rows != nullptr ? *rows : std::vector<Row>();
}

std::unique_ptr<EnemyModel> EnemySystem::GetModel(std::string_view enemyId,
                                                  IObservableValue<bool>& isKeyEnemy) {
  const EnemyConfigEntry* row = _config.Enemies().GetById(enemyId);
  if (row == nullptr) {
    Debug::LogErrorF("EnemySystem: no enemy row '{0}'; no enemy is made for it", enemyId);
    return nullptr;
  }
  return GetModel(enemyId, isKeyEnemy, DropGroup(_config.ResourcesDrop(), row->ResourcesToDrop()),
                  DropGroup(_config.ItemsDrop(), row->ItemsToDrop()));
}

std::unique_ptr<EnemyModel> EnemySystem::GetModel(std::string_view enemyId,
                                                  IObservableValue<bool>& isKeyEnemy,
                                                  std::vector<ResourceDropConfigEntry> resourcesDrop,
                                                  std::vector<ItemDropConfigEntry> itemsDrop) {
  // Looked up again because callers with drop lists of their own come straight to this overload.
  const EnemyConfigEntry* row = _config.Enemies().GetById(enemyId);
  if (row == nullptr) {
    Debug::LogErrorF("EnemySystem: no enemy row '{0}'; no enemy is made for it", enemyId);
    return nullptr;
  }
  // The model keeps a reference to the row, not a copy, so the table must outlive every model made
  // here.
  return std::make_unique<EnemyModel>(*row, isKeyEnemy, std::move(resourcesDrop), std::move(itemsDrop));
}

void EnemySystem::SpawnEnemyController(EnemyModel& model, SpawnComplete onComplete) {
  EnemyModel* shown = &model;
  // The callback may run in a later frame and holds the bare model pointer, which is why the model
  // has to stay alive until then.
  RenderPooledObject(model.Config().PrefabAddress(), [this, shown, onComplete = std::move(onComplete)](
                                                         EnemyController& controller) {
    _live.push_back(LiveEnemy{shown, &controller});
    _liveControllers.push_back(&controller);
    shown->Observe(Callback<void(const IEnemyModel&)>::Bind<&EnemySystem::OnModelChanged>(this));
    // The pair is listed and observed by now, so a respawned model's flag changes reach
    // OnModelChanged. Revive lowers the free flag before the dead one; the other way round, the
    // first change would arrive with the model still free and end the new life at once.
    shown->Revive();
    if (onComplete) onComplete(controller);
  });
}

void EnemySystem::OnModelChanged(const IEnemyModel& model) {
  for (size_t i = 0; i < _live.size(); ++i) {
    if (_live[i].model != &model) continue;
    // The dead flag's change arrives here too, but the enemy stays live until its death sequence
    // has ended and the model is freed.
    if (!_live[i].model->Freed()) return;
    CompleteKill(i);
    return;
  }
}

void EnemySystem::CompleteKill(size_t index) {
  // Both references are taken before the swap below overwrites this slot; they refer to the
  // objects themselves, so they stay valid after it.
  IEnemyModel& model = *_live[index].model;
  EnemyController& controller = *_live[index].controller;
  model.RemoveObservation(Callback<void(const IEnemyModel&)>::Bind<&EnemySystem::OnModelChanged>(this));
  if (NavMeshAgent* agent = controller.Agent()) agent->setEnabled(false);
  PoolPut(model.Config().PrefabAddress(), controller);
  // Swap and pop, done alike on both arrays: removing index 0 from A, B, C leaves C, B in each.
  // For the last index the assignment changes nothing and the pop does the work.
  _live[index] = _live.back();
  _live.pop_back();
  _liveControllers[index] = _liveControllers.back();
  _liveControllers.pop_back();
  // Announced last, when the enemy is out of both arrays, so listeners already see the live list
  // without it.
  _enemyKilled.Notify(model);
  if (_progressSystem != nullptr) _progressSystem->Receive(model.Config().Xp());
}

void EnemySystem::ReportMissingProjectileLauncher() {
  if (_missingLauncherReported) return;
  _missingLauncherReported = true;
  Debug::LogWarning("EnemySystem: no system flies enemy shells; ranged enemies throw nothing");
}

void EnemySystem::RefreshSharedData() {
  _sharedData.Refresh(_heroesSystem, _navigationSystem);
}

void EnemySystem::OnUpdate(float time, float timeDelta) {
  // The size is read anew on each pass because a step can remove or add enemies. If A dies while
  // A, B, C is walked, C moves into slot 0; it differs from A, so the index stays and C runs next.
  for (size_t i = 0; i < _liveControllers.size();) {
    EnemyController* controller = _liveControllers[i];
    controller->OnUpdate(time, timeDelta);
    // An enemy that finished dying meanwhile was swapped out: its place holds one not yet run.
    if (i < _liveControllers.size() && _liveControllers[i] == controller) ++i;
  }
}

void EnemySystem::OnFixedUpdate(float time, float deltaTime) {
  // Refreshed before the walk, so the enemies of this step work from data gathered at its start.
  RefreshSharedData();
  for (size_t i = 0; i < _liveControllers.size();) {
    EnemyController* controller = _liveControllers[i];
    controller->OnFixedUpdate(time, deltaTime);
    if (i < _liveControllers.size() && _liveControllers[i] == controller) ++i;
  }
}

}  // namespace burrow
