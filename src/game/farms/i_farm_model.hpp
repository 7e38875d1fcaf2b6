#pragma once
// What a farm's views and its window read: its row, whether it works, its rate, its capacity and the
// stock shown to the player.

#include <cstdint>
#include <string>

#include "game/farms/farm_building_config_entry.hpp"
#include "game/farms/farm_save_data.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/mvvm/i_signal.hpp"

namespace burrow {

class IFarmModel : public virtual IObservable<IFarmModel> {
 public:
  virtual const std::string& Id() const = 0;
  virtual const FarmBuildingConfigEntry& Config() const = 0;
  // The player holds the farm's required item.
  virtual IObservableValue<bool>& IsActive() = 0;
  // Units per second; 0 or more.
  virtual float GenerationRate() const = 0;
  // Whole units; 0 or more.
  virtual int32_t MaxCapacity() const = 0;
  // The stock shown to the player (follows the exact stock beyond float rounding).
  virtual IObservableValue<float>& CurrentResources() = 0;
  // Raised with the farm after each collection.
  virtual ISignal<IFarmModel>& CollectedSignal() = 0;
  virtual FarmSaveData GetSaveData() const = 0;
};

}  // namespace burrow
