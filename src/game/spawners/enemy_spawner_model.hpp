#pragma once
// A spawner's slots and their clock. It makes its enemy models when it first becomes active, hands
// them out one by one when its scene object answers the spawn signal, takes the dead back and
// queues them for a random respawn delay, or counts them as lost for good when its row makes kills
// permanent. Every frame it releases at most one group of due enemies, throttled by a cooldown
// that is topped up, not reset, so quiet time counts against later groups.
//
// Times are absolute game times in seconds (the clock's reading); the pending times are kept
// ascending and exactly as many as the queued models.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/random.hpp"
#include "game/enemies/enemy_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/spawners/enemy_spawner_save_data.hpp"
#include "game/spawners/i_enemy_spawner_model.hpp"

namespace burrow {

class EnemySystem;

class EnemySpawnerModel final : public ObservableModel<IEnemySpawnerModel>, public IEnemySpawnerModel {
 public:
  // Game time now, in seconds.
  using Clock = std::function<double()>;

  // `config`, `enemySystem`, `isActive` and `random` must outlive the model; a null `isActive`
  // means always active. The first activation runs at once when the activity is already true.
  EnemySpawnerModel(std::string id, const EnemySpawnerConfigEntry& config, EnemySystem& enemySystem,
                    IObservableValue<bool>* isActive, std::optional<EnemySpawnerSaveData> saveData,
                    Clock clock, Random& random = Random::Default());
  ~EnemySpawnerModel() override;

  const std::string& Id() const override { return _id; }
  const EnemySpawnerConfigEntry& Config() const override { return _config; }
  glm::vec3 Center() const override { return _center; }
  float MinSpawnRadius() const override { return _minSpawnRadius; }
  float MaxSpawnRadius() const override { return _maxSpawnRadius; }
  float WanderRadius() const override { return _wanderRadius; }
  float LeashRadius() const override { return _leashRadius; }
  ISignal<int32_t>& SpawnSignal() override { return _spawnSignal; }
  IObservableValue<bool>& IsKeySpawner() override { return _isKeySpawner; }
  IObservableValue<bool>& IsActive() override { return *_isActive; }

  // Where the scene object stands and the circles it was given.
  void SetArea(const glm::vec3& center, float minSpawnRadius, float maxSpawnRadius, float wanderRadius,
               float leashRadius);

  // The oldest waiting model, or null when none waits. Its own time need not be due: Tick checks
  // once per group.
  EnemyModel* PopEnemyModel();
  // A freed enemy of this spawner comes back: queued for a random delay, or a permanent kill.
  void PushEnemyModel(EnemyModel& model);
  void Tick(float timeDelta);
  // Everything pending is due now and the cooldown is spent.
  void ForceSpawn();
  // Whether the flag changed.
  bool SetAsKeySpawner();
  bool UnsetAsKeySpawner();
  // The record to store; before the first activation, the record it was made with (a dormant
  // spawner must not forget the kills of an earlier run).
  EnemySpawnerSaveData GetSaveData() const;

  bool IsInitialized() const { return _initialized; }
  // The level is ending: lets go of the activity flag (a requirement may go before this model) and
  // of every subscription. The model reads as always active afterwards.
  void ReleaseActivity();
  int32_t PermanentKills() const { return _permanentKills; }
  float Cooldown() const { return _cooldown; }
  int32_t PendingCount() const { return static_cast<int32_t>(_respawnTimes.size()); }
  const std::vector<double>& RespawnTimes() const { return _respawnTimes; }
  // Every slot's model, alive or waiting (permanent kills included), in the order made.
  const std::vector<std::unique_ptr<EnemyModel>>& Enemies() const { return _enemies; }

 private:
  void OnFirstActive(const bool& active);
  // The saved numbers made to fit the row (logged when they do not).
  int32_t RestoredPermanentKills(int32_t slots) const;
  std::vector<float> RestoredTimes(int32_t slots) const;
  void InsertRespawnTime(double time);
  double Now() const { return _clock ? _clock() : 0.0; }

  std::string _id;
  const EnemySpawnerConfigEntry& _config;
  EnemySystem& _enemySystem;
  Clock _clock;
  Random& _random;
  glm::vec3 _center{0.0f};
  float _minSpawnRadius = 0.0f;
  float _maxSpawnRadius = 0.0f;
  float _wanderRadius = 0.0f;
  float _leashRadius = 0.0f;
  ObservableValue<bool> _alwaysActive{true};
  IObservableValue<bool>* _isActive = nullptr;
  // Shared with every enemy model of the spawner: declared before them, so it outlives them.
  ObservableValue<bool> _isKeySpawner{false};
  Signal<int32_t> _spawnSignal;
  bool _initialized = false;
  std::optional<EnemySpawnerSaveData> _saveData;
  std::vector<std::unique_ptr<EnemyModel>> _enemies;
  std::deque<EnemyModel*> _deadModels;
  std::vector<double> _respawnTimes;
  float _cooldown = 0.0f;
  int32_t _permanentKills = 0;
};

}  // namespace burrow
