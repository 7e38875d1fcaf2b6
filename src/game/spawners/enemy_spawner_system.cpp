/*
 * Turns scene spawner ids into models and routes later calls to them by id. GetModel runs its
 * checks, loads the saved record and lists the new model; Register then ties a scene controller to
 * it. OnUpdate drives the ticks, while SpawnEnemy and DespawnEnemy move enemies out of and back
 * into a model's queue. _ownedModels holds the ownership and no entry is removed from it, so the
 * plain pointers in _models and those handed out stay valid as long as the system lives.
 */
#include "game/spawners/enemy_spawner_system.hpp"

#include <list>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/frame/context.hpp"
#include "game/frame/injector.hpp"
#include "game/saves/save_system.hpp"
#include "game/spawners/enemy_spawner_controller.hpp"
#include "game/spawners/i_quest_activity_source.hpp"

namespace burrow {
namespace {

double EngineTime() {
  const Engine* engine = Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0;
}

}  // namespace

EnemySpawnerSystem::EnemySpawnerSystem(ConfigTable<EnemySpawnerConfigEntry> config, Random& random)
    : _config(std::move(config)), _random(random), _clock(&EngineTime) {}

EnemySpawnerSystem::~EnemySpawnerSystem() = default;

void EnemySpawnerSystem::Inject(Injector& in) {
  in(_enemySystem);
  in(_saveSystem);
  in(_context);
}

void EnemySpawnerSystem::OnConnect() {
  // A source set beforehand through SetQuestActivitySource wins; otherwise the first one in the
  // context's list is taken.
  if (_questActivitySource != nullptr || _context == nullptr) return;
  const std::list<IQuestActivitySource*> sources = _context->GetSystems<IQuestActivitySource>();
  if (!sources.empty()) _questActivitySource = sources.front();
}

EnemySpawnerModel* EnemySpawnerSystem::GetModel(std::string_view id, std::string_view configId) {
  // Several scene spawners may share a row but not an id. Id "cave" with no configId reads row
  // "cave"; with configId "wolves" it reads row "wolves", yet it is listed and saved under "cave".
  const std::string_view rowId = configId.empty() ? id : configId;
  const EnemySpawnerConfigEntry* row = _config.GetById(rowId);
  if (row == nullptr) {
    Debug::LogError("EnemySpawnerSystem.GetModel: can't find config for spawner " + std::string(rowId));
    return nullptr;
  }
  if (_models.ContainsKey(std::string(id))) {
    Debug::LogErrorF(
        "EnemySpawnerSystem.GetModel: spawner id '{0}' is used by another spawner; this one spawns "
        "nothing",
        id);
    return nullptr;
  }
  if (_enemySystem == nullptr) {
    Debug::LogErrorF("EnemySpawnerSystem.GetModel: no EnemySystem; spawner '{0}' spawns nothing", id);
    return nullptr;
  }
  // Checked before the model exists, since its activation may run inside the constructor and would
  // then stop at the first missing enemy model.
  if (_enemySystem->Config().Enemies().GetById(row->EnemyId()) == nullptr) {
    Debug::LogErrorF(
        "EnemySpawnerSystem.GetModel: spawner '{0}' names enemy '{1}', which the enemy table has "
        "no row for; it spawns nothing",
        id, row->EnemyId());
    return nullptr;
  }
  // Stays null when the row names no quest or there is no source, and is null for an unknown
  // quest; the model takes null as always active.
  IObservableValue<bool>* activity = nullptr;
  if (_questActivitySource != nullptr && !row->ActiveQuestId().empty()) {
    activity = _questActivitySource->QuestActivity(row->ActiveQuestId());
  }
  std::optional<EnemySpawnerSaveData> saved;
  if (_saveSystem != nullptr) saved = _saveSystem->Deserialize<EnemySpawnerSaveData>(SAVE_KEY, id);
  // The model keeps references to the row and the enemy system, so _config must not be replaced
  // once models exist.
  auto model = std::make_unique<EnemySpawnerModel>(std::string(id), *row, *_enemySystem, activity,
                                                   std::move(saved), _clock, _random);
  EnemySpawnerModel* made = model.get();
  _ownedModels.push_back(std::move(model));
  _models.Add(made->Id(), made);
  return made;
}

EnemySpawnerModel* EnemySpawnerSystem::FindModel(std::string_view id) const {
  return _models.Get(std::string(id));
}

void EnemySpawnerSystem::Register(EnemySpawnerController& controller) {
  if (const IEnemySpawnerModel* model = controller.Model())
    _controllers[model] = Ref<EnemySpawnerController>(&controller);
}

EnemySpawnerController* EnemySpawnerSystem::GetController(const IEnemySpawnerModel& model) const {
  const auto found = _controllers.find(&model);
  return found == _controllers.end() ? nullptr : found->second.Get();
}

EnemyModel* EnemySpawnerSystem::SpawnEnemy(std::string_view id) {
  EnemySpawnerModel* model = FindModel(id);
  return model != nullptr ? model->PopEnemyModel() : nullptr;
}

void EnemySpawnerSystem::DespawnEnemy(std::string_view id, EnemyModel& enemyModel) {
  EnemySpawnerModel* model = FindModel(id);
  if (model == nullptr) return;
  // PushEnemyModel does not say which way it went, so the kill count is compared around it. An
  // ordinary death leaves the count alone and reaches the save only with a later write.
  const int32_t before = model->PermanentKills();
  model->PushEnemyModel(enemyModel);
  if (model->PermanentKills() != before) Save(*model);
}

void EnemySpawnerSystem::SetAsKeySpawner(std::string_view id) {
  EnemySpawnerModel* model = FindModel(id);
  if (model != nullptr && model->SetAsKeySpawner())
    Debug::LogDebug(fmt::format("EnemySpawnerSystem: '{0}' is a key spawner", id));
}

void EnemySpawnerSystem::UnsetAsKeySpawner(std::string_view id) {
  EnemySpawnerModel* model = FindModel(id);
  if (model != nullptr && model->UnsetAsKeySpawner()) {
    Debug::LogDebug(fmt::format("EnemySpawnerSystem: '{0}' is no longer a key spawner", id));
  }
}

void EnemySpawnerSystem::ForceSpawn(std::string_view id) {
  if (EnemySpawnerModel* model = FindModel(id)) model->ForceSpawn();
}

void EnemySpawnerSystem::OnUpdate(float, float timeDelta) {
  for (const auto& [id, model] : _models) model->Tick(timeDelta);
}

void EnemySpawnerSystem::Save(const EnemySpawnerModel& model) {
  if (_saveSystem != nullptr) _saveSystem->Serialize(SAVE_KEY, model.Id(), model.GetSaveData());
}

void EnemySpawnerSystem::OnClean() {
  // Records are written before the controllers forget their enemies, so they show the queues as
  // play left them. The models themselves stay listed and owned after this.
  for (const auto& [id, model] : _models) Save(*model);
  for (const auto& [model, controller] : _controllers) {
    if (EnemySpawnerController* spawner = controller.Get()) spawner->ForgetEnemies();
  }
  _controllers.clear();
  // Quest activity flags belong to the requirement system, which may be torn down first.
  for (const auto& [id, model] : _models) model->ReleaseActivity();
}

}  // namespace burrow
