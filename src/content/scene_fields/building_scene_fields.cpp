/*
 * Ties key names used in level data to members of three component types, so that a level can fill
 * those members in. One function makes three registrations, each started with the component's type
 * name and carried on as a chain of Field calls. Field is given the member itself, so no range
 * check is added here.
 */
#include "content/scene_fields/building_scene_fields.hpp"

#include "engine/level/scene_fields.hpp"
#include "game/buildings/spend_zone_price_display.hpp"
#include "game/buildings/upgrade_building_controller.hpp"
#include "game/economy_views/test_spendable_entity.hpp"

namespace burrow {

void RegisterBuildingSceneFields() {
  // The keys are plain strings: renaming a member leaves its key, and so the level data that uses
  // it, as it was.
  SceneFields::Register<UpgradeBuildingController>("UpgradeBuildingController")
      .Field("_buildingName", &UpgradeBuildingController::_buildingName)
      .Field("_upgradeFilter", &UpgradeBuildingController::_upgradeFilter)
      .Field("_ctaViewTemplate", &UpgradeBuildingController::_ctaViewTemplate)
      .Field("_ctaAnchor", &UpgradeBuildingController::_ctaAnchor)
      .Field("_billboardTemplate", &UpgradeBuildingController::_billboardTemplate)
      .Field("_billboardAnchor", &UpgradeBuildingController::_billboardAnchor);
  SceneFields::Register<TestSpendableEntity>("TestSpendableEntity")
      .Field("_priceId", &TestSpendableEntity::_priceId);
  SceneFields::Register<SpendZonePriceDisplay>("SpendZonePriceDisplay")
      .Field("_priceViewTemplate", &SpendZonePriceDisplay::_priceViewTemplate)
      .Field("_anchor", &SpendZonePriceDisplay::_anchor);
}

}  // namespace burrow
