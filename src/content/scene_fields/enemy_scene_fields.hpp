#pragma once
// The scene values level files may set on an enemy placed from its prefab: what the controller is
// wired to and which HUD prefabs it shows, the visual controller's parts and clip lengths, and the
// effects' flash and carried item:
//
//   "components": {"EnemyController": {"_enemyViewPrefab": "UI/EnemyHealthBar", "_questMarkerPrefab": ""},
//                  "EnemyVisualController": {"_meleeAttackClipLength": 1.0},
//                  "EnemyFxController": {"_flashColor": [1, 0.9, 0.9, 1], "_flashDuration": 0.1}}
//
// Clip lengths must be above 0, the flash's seconds finite and not negative, colours four channels
// from 0 to 1. Others are refused with a message and the prefab's value stays.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterEnemySceneFields();

}  // namespace burrow
