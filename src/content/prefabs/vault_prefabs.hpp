#pragma once
// The vault's world objects: the home vault point (a squat, gold-topped vault on a gold pad, on an
// interaction zone), "World/HealingSpot" (a green pad with a white cross, on a call-to-action zone)
// and the worm's vault on the west shore (a larger burrow vault, shut until its upgrade). Also
// registers their scene values (content/scene_fields/vault_scene_fields.hpp).

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kVaultPointAddress = "World/VaultPoint";
inline constexpr std::string_view kHealingSpotAddress = "World/HealingSpot";
inline constexpr std::string_view kWormVaultAddress = "World/WormVault";

// World units: the zones' radii (the pads open to them) and the seconds the hero stands in them
// before they act.
inline constexpr float kVaultZoneRadius = 2.0f;
inline constexpr float kHealingZoneRadius = 1.5f;
inline constexpr float kWormVaultZoneRadius = 3.0f;
inline constexpr float kVaultZoneDelay = 0.5f;
inline constexpr float kHealingZoneDelay = 0.3f;

void RegisterVaultPrefabs(Assets& assets);

}  // namespace burrow
