#pragma once
// One gate's state: its row, the conditions it waits on (the key item, the player level) and, for a
// gate that opens for good, whether it has. Any change of the three notifies the model, which is what
// the gates system saves on.

#include <optional>
#include <string>

#include "game/gates/gate_save_data.hpp"
#include "game/gates/i_gate_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/requirements/i_requirement_model.hpp"

namespace burrow {

class GateModel final : public ObservableModel<IGateModel>, public IGateModel {
 public:
  // `hasRequiredItem` and `levelLock` belong to their systems and outlive the model.
  GateModel(std::string id, const GateConfigEntry& config, IRequirementModel& hasRequiredItem,
            IPlayerLevelLockModel& levelLock, const std::optional<GateSaveData>& saved);
  ~GateModel() override;

  const std::string& Id() const override { return _id; }
  const GateConfigEntry& Config() const override { return _config; }
  IObservableValue<bool>& IsOpen() override { return _isOpen; }
  bool IsActive() const override;
  IPlayerLevelLockModel& LevelLockModel() override { return _levelLock; }

  // Opens a remain-open gate for good; an ordinary gate's model stays closed (only its door moves).
  void Open();
  GateSaveData GetSaveData() const { return GateSaveData{_isOpen.Value()}; }

 private:
  std::string _id;
  GateConfigEntry _config;
  IRequirementModel& _hasRequiredItem;
  IPlayerLevelLockModel& _levelLock;
  ObservableValue<bool> _isOpen;
};

}  // namespace burrow
