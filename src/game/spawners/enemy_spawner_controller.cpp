/*
 * Connects a spawner's model to enemy objects in the scene. OnStart fetches the model, gives it
 * the spawn area and observes its signal; each signal takes enemy models from the spawner system
 * and asks the enemy system for an object for each. SetupEnemy places that object and starts
 * watching its model. Once the model reports itself freed, OnEnemyModelChanged stops watching it
 * and returns it to the spawner system.
 */
#include "game/spawners/enemy_spawner_controller.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/frame/injector.hpp"
#include "game/pools/id_component.hpp"
#include "game/spawners/enemy_spawner_model.hpp"
#include "game/spawners/enemy_spawner_system.hpp"
#include "game/spawners/spawn_utils.hpp"
#include "game/worm/nav_mesh_area.hpp"

namespace burrow {

void EnemySpawnerController::Inject(Injector& in) {
  in(_enemySpawnerSystem);
  in(_enemySystem);
}

std::string EnemySpawnerController::Id() const {
  IdComponent* id = _idComponent.Get();
  if (id == nullptr) id = gameObject().GetComponent<IdComponent>();
  return id != nullptr ? id->Id() : gameObject().name();
}

void EnemySpawnerController::OnStart() {
  if (_enemySpawnerSystem == nullptr || _enemySystem == nullptr) return;
  _id = Id();
  _model = _enemySpawnerSystem->GetModel(_id, _configId);
  if (_model == nullptr) return;
  // The area is set before registering and observing, so it is in place by the time a signal can
  // reach OnSpawnSignal. The position is read once, here.
  _model->SetArea(transform().position(), _minSpawnRadius, _maxSpawnRadius, _wanderRadius, _leashRadius);
  _enemySpawnerSystem->Register(*this);
  Observe(_model->SpawnSignal(),
          Callback<void(const int32_t&)>::Bind<&EnemySpawnerController::OnSpawnSignal>(this));
}

void EnemySpawnerController::OnSpawnSignal(const int32_t& amount) {
  for (int32_t i = 0; i < amount; ++i) {
    EnemyModel* model = _enemySpawnerSystem->SpawnEnemy(_id);
    // No model means nothing more to place, so the rest of the signal is dropped: with an amount
    // of 3 and null on the third call, two enemies are requested.
    if (model == nullptr) return;
    // The enemy object may come frames later, from a pool that outlives this spawner.
    const Ref<EnemySpawnerController> self(this);
    _enemySystem->SpawnEnemyController(*model, [self, model](EnemyController& enemy) {
      if (EnemySpawnerController* spawner = self.Get()) spawner->SetupEnemy(*model, enemy);
    });
  }
}

void EnemySpawnerController::SetupEnemy(EnemyModel& model, EnemyController& enemy) {
  Context* context = GetContext();
  if (context == nullptr || _model == nullptr) return;
  // Horde enemies are placed on the worm's area of the navigation mesh, all other combat types on
  // the platform's.
  const int areaMask =
      model.Config().CombatType() == EnemyCombatType::Horde ? NavMeshArea::Worm : NavMeshArea::Platform;
  const glm::vec3 position = SpawnUtils::SampleAndCalculateSpawnPosition(
      enemy.Radius(), _model->MinSpawnRadius(), _model->MaxSpawnRadius(), _model->Center(), areaMask,
      Random::Default());
  // The agent is switched off before the object is reparented and moved, so it takes no part in
  // the jump to the spawn point.
  if (NavMeshAgent* agent = enemy.Agent()) agent->setEnabled(false);
  enemy.transform().SetParent(&transform());
  enemy.transform().setPosition(position);
  enemy.Setup(model, *_model, *context);
  model.Observe(Callback<void(const IEnemyModel&)>::Bind<&EnemySpawnerController::OnEnemyModelChanged>(this));
  // Keyed by the interface address that the change callback receives. The entry also keeps the
  // mutable model pointer, which that const callback argument cannot provide.
  _enemyControllers[&model] = PlacedEnemy{&model, &enemy};
}

void EnemySpawnerController::OnEnemyModelChanged(const IEnemyModel& changed) {
  const auto found = _enemyControllers.find(&changed);
  if (found == _enemyControllers.end()) return;
  EnemyModel& model = *found->second.model;
  // Other changes of the model arrive here too and are ignored until it is freed.
  if (!model.Freed()) return;
  model.RemoveObservation(
      Callback<void(const IEnemyModel&)>::Bind<&EnemySpawnerController::OnEnemyModelChanged>(this));
  // The observation and the entry go before DespawnEnemy, so a change raised while despawning is
  // not handled a second time. The model reference stays usable because it refers to the model
  // itself, not to the erased entry.
  _enemyControllers.erase(found);
  _enemySpawnerSystem->DespawnEnemy(_id, model);
}

// Only stops watching; the models are not handed back to the spawner system. A second call finds
// an empty map and does nothing, so quitting and then being destroyed is fine.
void EnemySpawnerController::ForgetEnemies() {
  for (const auto& [key, placed] : _enemyControllers) {
    placed.model->RemoveObservation(
        Callback<void(const IEnemyModel&)>::Bind<&EnemySpawnerController::OnEnemyModelChanged>(this));
  }
  _enemyControllers.clear();
}

void EnemySpawnerController::OnApplicationQuit() {
  ForgetEnemies();
  BaseGameEntityController::OnApplicationQuit();
}

void EnemySpawnerController::OnDestroyImplementation() {
  ForgetEnemies();
}

}  // namespace burrow
