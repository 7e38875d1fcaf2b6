/*
 * Turns two attribute stats and a requirement into a growing stock. OnAttributesChanged refreshes
 * the rate and capacity, Tick adds to _stock while the requirement is active, and Collect empties
 * it. _stock is the exact amount and the one saved; _currentResources is the observable copy that
 * the views read.
 */
#include "game/farms/farm_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/debug.hpp"
#include "engine/math/mathf.hpp"
#include "game/economy/i_attribute_cache_model.hpp"
#include "game/requirements/i_requirement_model.hpp"

namespace burrow {

FarmModel::FarmModel(std::string id, const FarmBuildingConfigEntry& config, IRequirementModel& activity,
                     IAttributeCacheModel& attributes, const std::optional<FarmSaveData>& saved)
    : _id(std::move(id)), _config(config), _activity(activity), _attributes(attributes) {
  RegisterChildObservable<float>(_currentResources);
  RegisterChildObservable<bool>(_activity.IsActive());
  Observe(static_cast<IObservable<IAttributeCacheModel>&>(_attributes),
          Callback<void(const IAttributeCacheModel&)>::Bind<&FarmModel::OnAttributesChanged>(this));
  // Must run before the restore below: until then _maxCapacity is 0, and the clamp would cut a
  // saved stock to 0.
  OnAttributesChanged(_attributes);
  if (saved.has_value()) {
    const float savedStock = saved->currentResources;
    const auto capacity = static_cast<float>(_maxCapacity);
    // NaN is ruled out first because a clamp can't bring it into range. With a capacity of 100, a
    // saved 120 becomes 100.
    _stock = std::isfinite(savedStock) ? std::clamp(savedStock, 0.0f, capacity) : 0.0f;
    if (!(savedStock == _stock)) {
      Debug::LogWarningF("FarmModel: farm {0} saved a stock of {1}, outside 0..{2}; it holds {3}", _id,
                         savedStock, _maxCapacity, _stock);
    }
  }
  _currentResources.Setup(_stock);
}

FarmModel::~FarmModel() {
  // The children and the attributes live in other systems: undo the subscriptions now.
  Destroy();
}

IObservableValue<bool>& FarmModel::IsActive() {
  return _activity.IsActive();
}

float FarmModel::Sanitised(float value, const std::string& stat) {
  if (std::isfinite(value) && value >= 0.0f) return value;
  if (!_badStatReported) {
    _badStatReported = true;
    Debug::LogWarningF("FarmModel: farm {0} reads {1} from stat {2}; it counts as 0", _id, value, stat);
  }
  return 0.0f;
}

void FarmModel::OnAttributesChanged(const IAttributeCacheModel&) {
  _generationRate =
      Sanitised(_attributes.CalculateStat(_config.GenerationRateStat(), 0.0f), _config.GenerationRateStat());
  // The int maximum rounds up to 2147483648 as a float, so a value below it fits the cast; 99.9
  // becomes 99.
  const float capacity =
      Sanitised(_attributes.CalculateStat(_config.MaxCapacityStat(), 0.0f), _config.MaxCapacityStat());
  // Cut towards zero, and kept within what an int holds.
  _maxCapacity = capacity >= static_cast<float>(std::numeric_limits<int32_t>::max())
                     ? std::numeric_limits<int32_t>::max()
                     : static_cast<int32_t>(capacity);
  NotifySelf();
}

void FarmModel::Tick(float, float timeDelta) {
  if (!_activity.IsActive().Value()) return;
  // With stock 9.5, rate 2, capacity 10 and a step of 0.5 s, 10.5 is cut to 10. A stock above a
  // lowered capacity is cut here too.
  _stock = std::min(_stock + _generationRate * timeDelta, static_cast<float>(_maxCapacity));
  if (!Mathf::Approximately(_currentResources.Value(), _stock)) _currentResources.Setup(_stock);
}

InventoryEntry FarmModel::Collect() {
  const auto amount = static_cast<int32_t>(_stock);
  // Both values are 0 before the signal goes out, so a listener that saves the farm records it as
  // empty.
  _stock = 0.0f;
  _currentResources.Setup(0.0f);
  _collectedSignal.Notify(*this);
  return InventoryEntry(_config.ResourceType(), amount);
}

}  // namespace burrow
