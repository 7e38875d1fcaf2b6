/*
 * Passes the farm's id to the farm system, which does the collecting.
 */
#include "game/farms/farm_collect_command.hpp"

#include "game/farms/farm_buildings_system.hpp"
#include "game/farms/i_farm_model.hpp"

namespace burrow {

void FarmCollectCommand::Execute() {
  _farmBuildingsSystem.CollectResources(_farm.Id());
}

}  // namespace burrow
