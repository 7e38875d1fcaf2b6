#pragma once
// What the farm window's collect button runs: the farm's stock into the vault.

#include "game/entities/i_command.hpp"

namespace burrow {

class FarmBuildingsSystem;
class IFarmModel;

class FarmCollectCommand final : public ICommand {
 public:
  // Both outlive the command (the system and its model live for the level).
  FarmCollectCommand(FarmBuildingsSystem& farmBuildingsSystem, const IFarmModel& farm)
      : _farmBuildingsSystem(farmBuildingsSystem), _farm(farm) {}

  void Execute() override;

 private:
  FarmBuildingsSystem& _farmBuildingsSystem;
  const IFarmModel& _farm;
};

}  // namespace burrow
