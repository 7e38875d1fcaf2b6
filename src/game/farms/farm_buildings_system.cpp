/*
 * Builds farm models on request, keeps them for reuse and ties them to the save system and the
 * vault. GetModel joins a config row, a requirement, the attributes and the saved record, if there
 * is one, into a model that OnUpdate then ticks. CollectResources empties a model, whose signal
 * leads back to OnCollected and so to a save.
 */
#include "game/farms/farm_buildings_system.hpp"

#include "engine/log/debug.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/requirements/requirement_system.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

FarmBuildingsSystem::FarmBuildingsSystem(ConfigTable<FarmBuildingConfigEntry> config)
    : _config(std::move(config)) {}

FarmBuildingsSystem::~FarmBuildingsSystem() = default;

void FarmBuildingsSystem::Inject(Injector& in) {
  in(_saveSystem);
  in(_attributeSystem);
  in(_resourcesSystem);
  in(_requirementSystem);
}

FarmModel* FarmBuildingsSystem::GetModel(std::string_view id) {
  if (const auto found = _farmsById.find(id); found != _farmsById.end()) return found->second;
  const FarmBuildingConfigEntry* row = _config.GetById(id);
  if (row == nullptr) {
    Debug::LogErrorF("FarmBuildingSystem: Can't find farm config {0}", id);
    return nullptr;
  }
  // The model keeps references to what both systems provide, so it can't be built without them. A
  // failed request stores nothing, so the next one tries again.
  if (_requirementSystem == nullptr || _attributeSystem == nullptr) {
    Debug::LogErrorF("FarmBuildingSystem: farm {0} needs the requirement and attribute systems", id);
    return nullptr;
  }
  std::optional<FarmSaveData> saved;
  if (_saveSystem != nullptr) saved = _saveSystem->Deserialize<FarmSaveData>(SAVE_KEY, id);
  auto model = std::make_unique<FarmModel>(std::string(id), *row,
                                           _requirementSystem->GetItemRequirement(row->RequiredItemId()),
                                           _attributeSystem->Model(), saved);
  _bindings.Observe(model->CollectedSignal(),
                    Callback<void(const IFarmModel&)>::Bind<&FarmBuildingsSystem::OnCollected>(this));
  FarmModel* kept = model.get();
  // _farms owns the model and the map only points to it. When the vector grows it moves the owning
  // pointers, not the models, so pointers already handed out stay valid.
  _farmsById.emplace(std::string(id), kept);
  _farms.push_back(std::move(model));
  return kept;
}

void FarmBuildingsSystem::CollectResources(std::string_view id) {
  FarmModel* farm = GetModel(id);
  if (farm == nullptr) return;
  const InventoryEntry entry = farm->Collect();
  if (_resourcesSystem != nullptr) _resourcesSystem->AddVaultResources(entry);
}

void FarmBuildingsSystem::OnUpdate(float time, float timeDelta) {
  for (auto& farm : _farms) farm->Tick(time, timeDelta);
}

void FarmBuildingsSystem::OnCollected(const IFarmModel& farm) {
  Save(farm);
}

void FarmBuildingsSystem::Save(const IFarmModel& farm) {
  if (_saveSystem != nullptr) _saveSystem->Serialize(SAVE_KEY, farm.Id(), farm.GetSaveData());
}

void FarmBuildingsSystem::OnClean() {
  _bindings.DestroyAll();
  for (auto& farm : _farms) {
    // This save also keeps what was produced since the last collection, so it comes before
    // Destroy.
    Save(*farm);
    farm->Destroy();
  }
}

}  // namespace burrow
