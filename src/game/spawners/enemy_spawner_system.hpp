#pragma once
// The level's spawners: builds one model per scene spawner from the spawner table (with its saved
// record and, for a quest-tied row, the quest's activity), ticks every model each frame, hands the
// spawners' enemies out and takes them back, and writes each spawner's record when one of its slots
// is lost for good and once more when the level is cleaned.
//
// Spawners that cannot take part (no row, an enemy id without a row, an id already taken) are
// logged once when their scene object asks and get no model: they never spawn.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/random.hpp"
#include "engine/scene/ref.hpp"
#include "game/config/config_table.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/i_update_system.hpp"
#include "game/mvvm/observable_dictionary.hpp"
#include "game/spawners/enemy_spawner_config_entry.hpp"
#include "game/spawners/enemy_spawner_model.hpp"

namespace burrow {

class Context;
class EnemyModel;
class EnemySpawnerController;
class EnemySystem;
class Injector;
class IQuestActivitySource;
class SaveSystem;

class EnemySpawnerSystem final : public BaseSystem, public IUpdateSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "enemy_spawner";

  explicit EnemySpawnerSystem(ConfigTable<EnemySpawnerConfigEntry> config,
                              Random& random = Random::Default());
  ~EnemySpawnerSystem() override;

  void Inject(Injector& in) override;

  const ConfigTable<EnemySpawnerConfigEntry>& Config() const { return _config; }
  // Where quest-tied spawners learn that their quest began; found among the level's systems when
  // it connects, else every spawner is active from the start.
  void SetQuestActivitySource(IQuestActivitySource* source) { _questActivitySource = source; }
  // The game time respawn delays are measured in (the running engine's scaled time by default).
  void SetClock(EnemySpawnerModel::Clock clock) { _clock = std::move(clock); }

  // The model of the scene spawner `id` with the row `configId` (empty: the row `id`), made and
  // listed now; null, after logging, when the spawner cannot take part.
  EnemySpawnerModel* GetModel(std::string_view id, std::string_view configId);
  // The model already listed under `id`, or null.
  EnemySpawnerModel* FindModel(std::string_view id) const;
  ObservableDictionary<std::string, EnemySpawnerModel*>& ModelsById() { return _models; }
  IObservableValue<std::vector<EnemySpawnerModel*>>& Models() { return _models.Values(); }

  // Maps the controller's model to it (a controller without a model is ignored).
  void Register(EnemySpawnerController& controller);
  EnemySpawnerController* GetController(const IEnemySpawnerModel& model) const;

  // The next waiting enemy of spawner `id`, or null.
  EnemyModel* SpawnEnemy(std::string_view id);
  // A freed enemy goes back to its spawner; a permanent kill is saved at once, so a game killed
  // without quitting keeps it.
  void DespawnEnemy(std::string_view id, EnemyModel& enemyModel);

  void SetAsKeySpawner(std::string_view id);
  void UnsetAsKeySpawner(std::string_view id);
  void ForceSpawn(std::string_view id);

  void OnUpdate(float time, float timeDelta) override;

  // Writes the record of one spawner now.
  void Save(const EnemySpawnerModel& model);

 protected:
  void OnConnect() override;
  void OnClean() override;

 private:
  ConfigTable<EnemySpawnerConfigEntry> _config;
  Random& _random;
  EnemySystem* _enemySystem = nullptr;
  SaveSystem* _saveSystem = nullptr;
  Context* _context = nullptr;
  IQuestActivitySource* _questActivitySource = nullptr;
  EnemySpawnerModel::Clock _clock;
  std::vector<std::unique_ptr<EnemySpawnerModel>> _ownedModels;
  ObservableDictionary<std::string, EnemySpawnerModel*> _models;
  std::map<const IEnemySpawnerModel*, Ref<EnemySpawnerController>> _controllers;
};

}  // namespace burrow
