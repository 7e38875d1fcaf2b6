#pragma once
// The scene values level files may set on the upgrade buildings and the spend zone:
//
//   "components": {"UpgradeBuildingController": {"_buildingName": "Forge", "_upgradeFilter": "Hero",
//                                                "_billboardTemplate": "UI/UpgradeBillboard",
//                                                "_ctaViewTemplate": "UI/UpgradeCta",
//                                                "_billboardAnchor": "BillboardAnchor", "_ctaAnchor":
//                                                "Zone"},
//                  "TestSpendableEntity": {"_priceId": "spend_home"},
//                  "SpendZonePriceDisplay": {"_priceViewTemplate": "UI/PriceView", "_anchor": "PriceAnchor"}}
//
// Template addresses may be empty (the piece is left out, with a warning when the level runs).

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterBuildingSceneFields();

}  // namespace burrow
