/*
 * Keeps two queues in step: the models waiting to be placed and the times at which their slots
 * come due. The first activation fills both from the row and the saved record; until then there is
 * nothing to release. Tick looks only at the earliest time and raises the spawn signal,
 * PopEnemyModel then shortens both queues, and PushEnemyModel later lengthens them again or counts
 * a permanent kill. GetSaveData turns the absolute times into waits, which a later run adds to its
 * own clock.
 */
#include "game/spawners/enemy_spawner_model.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/debug.hpp"
#include "game/enemies/enemy_system.hpp"

namespace burrow {

EnemySpawnerModel::EnemySpawnerModel(std::string id, const EnemySpawnerConfigEntry& config,
                                     EnemySystem& enemySystem, IObservableValue<bool>* isActive,
                                     std::optional<EnemySpawnerSaveData> saveData, Clock clock,
                                     Random& random)
    : _id(std::move(id)),
      _config(config),
      _enemySystem(enemySystem),
      _clock(std::move(clock)),
      _random(random),
      _isActive(isActive != nullptr ? isActive : &_alwaysActive),
      _saveData(std::move(saveData)) {
  RegisterChildObservable(*_isActive);
  // Subscribing comes before the direct call because a successful OnFirstActive unsubscribes
  // itself; the other way round the subscription would outlive the activation.
  _isActive->Observe(Callback<void(const bool&)>::Bind<&EnemySpawnerModel::OnFirstActive>(this));
  OnFirstActive(_isActive->Value());
}

void EnemySpawnerModel::ReleaseActivity() {
  if (_isActive == &_alwaysActive) return;
  if (!_initialized) {
    _isActive->RemoveObservation(Callback<void(const bool&)>::Bind<&EnemySpawnerModel::OnFirstActive>(this));
  }
  Destroy();
  _isActive = &_alwaysActive;
}

EnemySpawnerModel::~EnemySpawnerModel() {
  if (!_initialized) {
    _isActive->RemoveObservation(Callback<void(const bool&)>::Bind<&EnemySpawnerModel::OnFirstActive>(this));
  }
  Destroy();
}

void EnemySpawnerModel::SetArea(const glm::vec3& center, float minSpawnRadius, float maxSpawnRadius,
                                float wanderRadius, float leashRadius) {
  _center = center;
  _minSpawnRadius = minSpawnRadius;
  _maxSpawnRadius = maxSpawnRadius;
  _wanderRadius = wanderRadius;
  _leashRadius = leashRadius;
}

void EnemySpawnerModel::OnFirstActive(const bool& active) {
  if (!active || _initialized) return;
  const int32_t slots = std::max(_config.TotalEnemiesToSpawn(), 0);
  _permanentKills = RestoredPermanentKills(slots);
  const int32_t living = slots - _permanentKills;
  const std::vector<float> saved = RestoredTimes(living);
  // Slots without a saved time are due at once, including those whose enemy was alive at save
  // time. With 5 slots, 1 permanent kill and saved waits of 12.7 and 30.2, living is 4 and
  // dueAtOnce is 2; at clock 5 the queue becomes 0, 0, 17, 35.
  const int32_t dueAtOnce = living - static_cast<int32_t>(saved.size());
  _enemies.reserve(static_cast<size_t>(slots));
  _respawnTimes.reserve(static_cast<size_t>(living));
  for (int32_t i = 0; i < living; ++i) {
    std::unique_ptr<EnemyModel> enemy = _enemySystem.GetModel(_config.EnemyId(), _isKeySpawner);
    if (enemy == nullptr) break;  // logged by the enemy system; the system checks the row first
    _deadModels.push_back(enemy.get());
    _enemies.push_back(std::move(enemy));
    if (i < dueAtOnce) _respawnTimes.push_back(0.0);
  }
  const double now = Now();
  // A slot that was dead at save time waits what it had left, in whole seconds.
  for (const float remaining : saved) {
    // If the enemy system stopped handing out models early, surplus times are dropped so that the
    // two queues stay equally long.
    if (_respawnTimes.size() >= _deadModels.size()) break;
    _respawnTimes.push_back(now + std::trunc(static_cast<double>(remaining)));
  }
  _initialized = true;
  _isActive->RemoveObservation(Callback<void(const bool&)>::Bind<&EnemySpawnerModel::OnFirstActive>(this));
}

int32_t EnemySpawnerModel::RestoredPermanentKills(int32_t slots) const {
  if (!_saveData) return 0;
  const int32_t saved = _saveData->permaKills;
  const int32_t kept = std::clamp(saved, 0, slots);
  if (kept != saved) {
    Debug::LogWarningF(
        "EnemySpawnerModel: spawner '{0}' saved {1} permanent kills of {2} slots; {3} are kept", _id, saved,
        slots, kept);
  }
  return kept;
}

std::vector<float> EnemySpawnerModel::RestoredTimes(int32_t slots) const {
  if (!_saveData) return {};
  std::vector<float> times = _saveData->respawnTimes;
  for (float& time : times) {
    // NaN cannot be ordered and would break the sort below, so a non-finite wait becomes none at
    // all.
    if (!std::isfinite(time)) time = 0.0f;
  }
  // The record may come from anywhere; the queue's times must be ascending.
  std::sort(times.begin(), times.end());
  if (static_cast<int32_t>(times.size()) > slots) {
    Debug::LogWarningF(
        "EnemySpawnerModel: spawner '{0}' saved {1} respawn times for {2} waiting slots; the earliest {2} "
        "are kept",
        _id, times.size(), slots);
    times.resize(static_cast<size_t>(slots));
  }
  return times;
}

EnemyModel* EnemySpawnerModel::PopEnemyModel() {
  if (_respawnTimes.empty() || _deadModels.empty()) return nullptr;
  // Times and models are paired by count, not by identity. If A is queued with a delay of 30 and B
  // right after it with 10, the first pop removes the earlier time but returns A.
  _respawnTimes.erase(_respawnTimes.begin());
  EnemyModel* model = _deadModels.front();
  _deadModels.pop_front();
  return model;
}

void EnemySpawnerModel::PushEnemyModel(EnemyModel& model) {
  if (_config.KillsArePermanent()) {
    ++_permanentKills;
    return;
  }
  _deadModels.push_back(&model);
  InsertRespawnTime(Now() + _random.Range(_config.MinRespawnTime(), _config.MaxRespawnTime()));
}

void EnemySpawnerModel::InsertRespawnTime(double time) {
  // Before an equal time, as a bisection for the first not-smaller entry finds it.
  _respawnTimes.insert(std::lower_bound(_respawnTimes.begin(), _respawnTimes.end(), time), time);
}

void EnemySpawnerModel::Tick(float timeDelta) {
  _cooldown -= timeDelta;
  if (_cooldown > 0.0f) return;
  if (_respawnTimes.empty()) return;
  if (_respawnTimes.front() > Now()) return;
  // Only the earliest time was checked, so a group may include slots not yet due. A group size of
  // 4 with 2 pending asks for 2.
  _spawnSignal.Notify(std::min(_config.GroupSize(), PendingCount()));
  // Adding to a negative cooldown lets idle time pay for later groups: at -10 with a respawn
  // cooldown of 4, successive releases leave -6, -2 and 2, ignoring frame time, and only then is
  // there a wait.
  _cooldown += _config.RespawnCooldown();
}

void EnemySpawnerModel::ForceSpawn() {
  _cooldown = 0.0f;
  std::fill(_respawnTimes.begin(), _respawnTimes.end(), 0.0);
}

bool EnemySpawnerModel::SetAsKeySpawner() {
  if (_isKeySpawner.Value()) return false;
  _isKeySpawner.Setup(true);
  return true;
}

bool EnemySpawnerModel::UnsetAsKeySpawner() {
  if (!_isKeySpawner.Value()) return false;
  _isKeySpawner.Setup(false);
  return true;
}

EnemySpawnerSaveData EnemySpawnerModel::GetSaveData() const {
  if (!_initialized) return _saveData.value_or(EnemySpawnerSaveData{});
  EnemySpawnerSaveData data;
  data.permaKills = _permanentKills;
  if (!_config.SaveRespawnTimes()) return data;
  const double now = Now();
  data.respawnTimes.reserve(_respawnTimes.size());
  // A slot due at 130 when the clock reads 100 is stored as 30; one due at 0 is stored as -100.
  for (const double time : _respawnTimes) data.respawnTimes.push_back(static_cast<float>(time - now));
  return data;
}

}  // namespace burrow
