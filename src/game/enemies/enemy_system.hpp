#pragma once
// The level's enemies: makes enemy models from the enemy table, lends out pooled enemy objects for
// them, runs every live enemy's frame and physics step, and once an enemy has finished dying takes
// its object back, announces the kill and gives the player its experience.
//
// Live enemies sit in a dense array (removed by swapping the last one in), walked in that order, so
// a step over thousands of enemies touches contiguous memory and never allocates.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/random.hpp"
#include "game/enemies/enemies_config.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/enemies/shared_behaviour_data.hpp"
#include "game/frame/i_fixed_update_system.hpp"
#include "game/frame/i_update_system.hpp"
#include "game/mvvm/signal.hpp"
#include "game/pools/addressable_pool_system.hpp"

namespace burrow {

class Context;
class HeroesSystem;
class IEnemyLootDropper;
class IEnemyProjectileLauncher;
class NavigationSystem;
class ProgressSystem;
class TimeSystem;

class EnemySystem final : public AddressablePoolSystem<EnemyController>,
                          public IUpdateSystem,
                          public IFixedUpdateSystem {
 public:
  using SpawnComplete = std::function<void(EnemyController&)>;

  // `poolContainer` parents new enemy objects (null: the scene root).
  explicit EnemySystem(EnemiesConfig config, Transform* poolContainer = nullptr);
  ~EnemySystem() override;

  void Inject(Injector& in) override;

  const EnemiesConfig& Config() const { return _config; }

  // A new model of the row `enemyId` with the row's drop groups (empty where the table has no
  // group); null after logging when the table has no such row. `isKeyEnemy` must outlive the model.
  std::unique_ptr<EnemyModel> GetModel(std::string_view enemyId, IObservableValue<bool>& isKeyEnemy);
  std::unique_ptr<EnemyModel> GetModel(std::string_view enemyId, IObservableValue<bool>& isKeyEnemy,
                                       std::vector<ResourceDropConfigEntry> resourcesDrop,
                                       std::vector<ItemDropConfigEntry> itemsDrop);

  // Lends an enemy object of the model's prefab: an idle one at once, else a new one made in a later
  // frame (a failed load is logged and onComplete never called). When it is ready the enemy is live:
  // the model is revived and followed, then onComplete(controller) runs; the caller places the enemy
  // and calls Setup. The model must stay alive until the enemy is free again.
  void SpawnEnemyController(EnemyModel& model, SpawnComplete onComplete);

  // The controllers of the live enemies (dense; order changes as enemies die).
  const std::vector<EnemyController*>& AllEnemies() const { return _liveControllers; }
  int LiveCount() const { return static_cast<int>(_liveControllers.size()); }
  // Once per finished death, after the enemy object went back to its pool.
  ISignal<IEnemyModel>& EnemyKilled() { return _enemyKilled; }

  const SharedBehaviourData& SharedData() const { return _sharedData; }
  // The seams other rooms fill: found among the level's systems when the level connects.
  IEnemyLootDropper* LootDropper() const { return _lootDropper; }
  IEnemyProjectileLauncher* ProjectileLauncher() const { return _projectileLauncher; }
  void SetLootDropper(IEnemyLootDropper* dropper) { _lootDropper = dropper; }
  void SetProjectileLauncher(IEnemyProjectileLauncher* launcher) { _projectileLauncher = launcher; }
  // A throw with nobody to fly its shell: said once per level.
  void ReportMissingProjectileLauncher();

  void OnUpdate(float time, float timeDelta) override;
  void OnFixedUpdate(float time, float deltaTime) override;
  // Refreshes the shared data only (the first part of every physics step).
  void RefreshSharedData();

 protected:
  void OnInit() override;
  void OnConnect() override;
  void OnClean() override;

 private:
  struct LiveEnemy {
    IEnemyModel* model;
    EnemyController* controller;
  };

  void OnModelChanged(const IEnemyModel& model);
  void CompleteKill(size_t index);
  template <typename Row>
  static std::vector<Row> DropGroup(const MultiConfigTable<Row>& table, const std::string& key);

  EnemiesConfig _config;
  HeroesSystem* _heroesSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  ProgressSystem* _progressSystem = nullptr;
  TimeSystem* _timeSystem = nullptr;
  Context* _context = nullptr;
  IEnemyLootDropper* _lootDropper = nullptr;
  IEnemyProjectileLauncher* _projectileLauncher = nullptr;
  bool _missingLauncherReported = false;
  SharedBehaviourData _sharedData;
  std::vector<LiveEnemy> _live;
  std::vector<EnemyController*> _liveControllers;  // the same order as _live
  Signal<IEnemyModel> _enemyKilled;
};

}  // namespace burrow
