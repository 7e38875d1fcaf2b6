#pragma once
// Prefabs of the player's side of a level: the player manager, the hero, the worm, the camera rig
// they are seen through, mount and dismount points, and the stand-in attack hole with its stand-in
// attack (until the real ones exist). Registering them also registers their scene values.

#include "engine/assets/assets.hpp"

namespace burrow {

// The layer the player's actors are on ("Characters"), named on first use.
int CharactersLayer();

// Registers "Level/PlayerManager", "Level/CameraRig", "Heroes/Hero", "Heroes/Worm",
// "Level/MountDismountEntryPoint", "Level/TestAttackHole" and "Level/TestUndergroundAttack".
void RegisterPlayerPrefabs(Assets& assets);

}  // namespace burrow
