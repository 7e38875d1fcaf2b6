#pragma once
// The home base's upgrade buildings and spend zone, and the HUD pieces and window they show:
// "World/Forge" (the hero's upgrades: a red-brown forge with a chimney and an anvil), "World/Den"
// (the worm's: a purple mound with a dark door), "World/HarpoonWorks" (the harpoons': a grey tower
// with a harpoon on its pole), "World/SpendZone" (a gold ring with its price floating over it),
// "UI/UpgradeWindow", "UI/PriceView", "UI/UpgradeBillboard" (a "!" over a building) and
// "UI/UpgradeCta" (the button that opens a building's window).
//
// A building's zone is a trigger sphere in front of its door (ring and fill in the building's
// colour); the zone component that toggles the building is added where the level places it.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

class WindowsController;

inline constexpr std::string_view kForgeAddress = "World/Forge";
inline constexpr std::string_view kDenAddress = "World/Den";
inline constexpr std::string_view kHarpoonWorksAddress = "World/HarpoonWorks";
inline constexpr std::string_view kSpendZoneAddress = "World/SpendZone";
inline constexpr std::string_view kUpgradeWindowAddress = "UI/UpgradeWindow";
inline constexpr std::string_view kPriceViewAddress = "UI/PriceView";
inline constexpr std::string_view kUpgradeBillboardAddress = "UI/UpgradeBillboard";
inline constexpr std::string_view kUpgradeCtaAddress = "UI/UpgradeCta";
// The zone's radius in front of a building, and the spend zone's.
inline constexpr float kBuildingZoneRadius = 2.0f;
inline constexpr float kSpendZoneRadius = 1.8f;

// Registers the prefabs above and the buildings' scene fields.
void RegisterBuildingPrefabs(Assets& assets);

}  // namespace burrow
