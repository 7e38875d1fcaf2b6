/*
 * Joins a gate's two outside conditions with its own open flag, the only part restored from a
 * save; a gate without saved data starts closed.
 */
#include "game/gates/gate_model.hpp"

namespace burrow {

GateModel::GateModel(std::string id, const GateConfigEntry& config, IRequirementModel& hasRequiredItem,
                     IPlayerLevelLockModel& levelLock, const std::optional<GateSaveData>& saved)
    : _id(std::move(id)),
      _config(config),
      _hasRequiredItem(hasRequiredItem),
      _levelLock(levelLock),
      _isOpen(saved.has_value() && saved->isOpen) {
  RegisterChildObservable<bool>(_isOpen);
  RegisterChildObservable<bool>(_hasRequiredItem.IsActive());
  RegisterChildObservable<IPlayerLevelLockModel>(_levelLock);
}

GateModel::~GateModel() {
  // The children live in other systems and may outlast this model's observers: undo now.
  Destroy();
}

// Computed from both conditions at each call, so there is no cached result to keep in step.
bool GateModel::IsActive() const {
  return _hasRequiredItem.IsActive().Value() && _levelLock.IsUnlocked().Value();
}

// For an ordinary gate nothing changes, so its save data keeps isOpen false.
void GateModel::Open() {
  if (_config.ShouldRemainOpen()) _isOpen.Setup(true);
}

}  // namespace burrow
