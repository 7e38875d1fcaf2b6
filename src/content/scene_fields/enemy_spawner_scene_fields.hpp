#pragma once
// The scene values level files may set on an enemy spawner and on the id component that names it:
//
//   "components": {"IdComponent": {"_id": "scrap_heaps_scrappers", "_useCustomId": true},
//                  "EnemySpawnerController": {"_configId": "scrap_heaps_scrappers", "_minSpawnRadius": 1,
//                                             "_maxSpawnRadius": 5, "_wanderRadius": 9, "_leashRadius": 16}}
//
// Without a custom id the spawner's id is its object's name. Radii must be finite and not
// negative; others are refused with a message and the default stays. An inner spawn radius above
// the outer one spawns at the outer one.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterEnemySpawnerSceneFields();

}  // namespace burrow
