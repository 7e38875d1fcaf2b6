#pragma once
// The scene values level files may set on the vault's world objects:
//
//   "components": {"VaultCollectController": {"_shouldHealPlayer": true, "_maxHUDItems": 10,
//                                             "_visualsInitialWait": 0.1,
//                                             "_visualsDeformationMultiplier": [0.8, 1.1],
//                                             "_decalRadius": 2, "_flyingIconTemplate": "UI/ItemHUD"},
//                  "HealingController": {"_decalRadius": 1.8},
//                  "CargoResourcesController": {"_billboardOffset": [120, 220]}}
//
// The worm vault takes the vault point's values under "WormVaultController". `_maxHUDItems` must be 1
// or more, times and radii finite and not negative, and multipliers finite; others are refused with a
// message and the object keeps its default.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterVaultSceneFields();

}  // namespace burrow
