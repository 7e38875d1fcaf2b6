#pragma once
// The scene values level files may set on the player's side: the player manager (its actors,
// respawn points and camera values per mode), the hero and his character, the movers, the worm, its
// head and effects, mount and dismount points, and the stand-in attack hole and attack:
//
//   "components": {"PlayerManager": {"_heroController": "Hero", "_wormController": "Worm",
//                                    "_heroRespawnPoint": "HeroRespawn", "_fovMounted": 62},
//                  "MountDismountEntryPoint": {"_navigationType": "Dismounted", "_anchorPoint":
//                  "Dock/Anchor"}, "WormController": {"_undergroundYOffset": -3, "_initialWormSegments": 8}}
//
// Times, distances and fields of view must be finite (times and fields of view not negative); a
// navigation type is "Mounted" or "Dismounted". Others are refused with a message and the default
// stays.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterPlayerSceneFields();

}  // namespace burrow
