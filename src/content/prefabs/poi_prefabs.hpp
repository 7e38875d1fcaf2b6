#pragma once
// The point-of-interest arrows: the ring controller that follows the hero and the arrow it makes,
// a flat tinted arrow on the ground with its distance and icon on a rear-HUD label above it.
// Registering them also registers the HUD's scene values.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kPOIArrowAddress = "UI/POIArrow";
inline constexpr std::string_view kPOIControllerAddress = "UI/POIController";

// Registers "UI/POIArrow" and "UI/POIController".
void RegisterPoiPrefabs(Assets& assets);

}  // namespace burrow
