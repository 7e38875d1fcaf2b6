#pragma once
// The level's farms: the farm table, one model per farm the scene asks for (restored from its
// record), production every frame in the order the farms were made, and collection straight into
// the vault. A farm's record is written after each collection and when the level ends.

#include <memory>
#include <string_view>
#include <vector>

#include "game/config/config_table.hpp"
#include "game/economy/string_map.hpp"
#include "game/farms/farm_building_config_entry.hpp"
#include "game/farms/farm_model.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/i_update_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

class AttributeSystem;
class RequirementSystem;
class ResourcesSystem;
class SaveSystem;

class FarmBuildingsSystem final : public BaseSystem, public IUpdateSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "farms";

  explicit FarmBuildingsSystem(ConfigTable<FarmBuildingConfigEntry> config);
  ~FarmBuildingsSystem() override;

  void Inject(Injector& in) override;

  const ConfigTable<FarmBuildingConfigEntry>& Config() const { return _config; }

  // The farm's model, made on first request. Null (logged with the id) when the table has no such
  // row, or when the systems the model is built on are missing.
  FarmModel* GetModel(std::string_view id);
  // The farm's whole units go into the vault and the farm is emptied.
  void CollectResources(std::string_view id);

  void OnUpdate(float time, float timeDelta) override;

 protected:
  void OnClean() override;

 private:
  void OnCollected(const IFarmModel& farm);
  void Save(const IFarmModel& farm);

  SaveSystem* _saveSystem = nullptr;
  AttributeSystem* _attributeSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  RequirementSystem* _requirementSystem = nullptr;
  ConfigTable<FarmBuildingConfigEntry> _config;
  std::vector<std::unique_ptr<FarmModel>> _farms;
  StringMap<FarmModel*> _farmsById;
  BindingList _bindings;
};

}  // namespace burrow
