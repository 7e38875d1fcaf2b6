#pragma once
// One farm building's production: while the player holds its permit, its stock grows by the rate
// stat every frame, up to the capacity stat. Collecting takes the whole units and loses the
// fraction. The stats are read again on every attribute change, so an upgrade of the capacity lets a
// full farm grow again at once.

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/inventory_entry.hpp"
#include "game/farms/i_farm_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class IAttributeCacheModel;
class IRequirementModel;

class FarmModel final : public ObservableModel<IFarmModel>, public IFarmModel {
 public:
  // `activity` and `attributes` belong to their systems and outlive the model. A saved stock that
  // is negative, not a number or above the capacity is brought into range (logged).
  FarmModel(std::string id, const FarmBuildingConfigEntry& config, IRequirementModel& activity,
            IAttributeCacheModel& attributes, const std::optional<FarmSaveData>& saved);
  ~FarmModel() override;

  const std::string& Id() const override { return _id; }
  const FarmBuildingConfigEntry& Config() const override { return _config; }
  IObservableValue<bool>& IsActive() override;
  float GenerationRate() const override { return _generationRate; }
  int32_t MaxCapacity() const override { return _maxCapacity; }
  IObservableValue<float>& CurrentResources() override { return _currentResources; }
  ISignal<IFarmModel>& CollectedSignal() override { return _collectedSignal; }
  FarmSaveData GetSaveData() const override { return FarmSaveData{_stock}; }

  // The exact stock.
  float Stock() const { return _stock; }
  // One frame of production (`timeDelta` seconds).
  void Tick(float time, float timeDelta);
  // Takes the whole units of the stock (the fraction is lost) and empties the farm.
  InventoryEntry Collect();

 private:
  void OnAttributesChanged(const IAttributeCacheModel& attributes);
  // A stat as a rate or capacity: negative or not finite counts as 0 (logged once per farm).
  float Sanitised(float value, const std::string& stat);

  std::string _id;
  FarmBuildingConfigEntry _config;
  IRequirementModel& _activity;
  IAttributeCacheModel& _attributes;
  float _generationRate = 0.0f;
  int32_t _maxCapacity = 0;
  float _stock = 0.0f;
  ObservableValue<float> _currentResources;
  Signal<IFarmModel> _collectedSignal;
  bool _badStatReported = false;
};

}  // namespace burrow
