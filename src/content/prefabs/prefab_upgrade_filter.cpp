/*
 * Reads a prefab's upgrade filter by building the object, looking for a building or farm
 * controller on it and destroying it again before returning.
 */
#include "content/prefabs/prefab_upgrade_filter.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/buildings/upgrade_building_controller.hpp"
#include "game/farms/farm_building_controller.hpp"

namespace burrow {

std::optional<std::string> PrefabUpgradeFilterOf(Assets& assets, std::string_view address) {
  if (!assets.HasPrefab(address)) return std::nullopt;
  GameObject* object = assets.Instantiate(address);
  if (object == nullptr) return std::nullopt;
  std::optional<std::string> filter;
  if (const auto* building = object->GetComponent<UpgradeBuildingController>()) {
    filter = building->_upgradeFilter;
  } else if (const auto* farm = object->GetComponent<FarmBuildingController>()) {
    filter = farm->_upgradeFilter;
  }
  // The filter is already copied into its own string, so it outlives the object destroyed here.
  object->scene().DestroyImmediate(*object);
  return filter;
}

}  // namespace burrow
