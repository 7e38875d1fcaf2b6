#pragma once
// The mortar's pieces: the dark shell ranged enemies lob, with its smoke trail and spinning core,
// and the red ground marker that shows where it will fall.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kMortarShellAddress = "Mortar/Shell";
inline constexpr std::string_view kMortarHitMarkerAddress = "Mortar/HitMarker";

// Registers "Mortar/Shell" and "Mortar/HitMarker".
void RegisterMortarPrefabs(Assets& assets);

}  // namespace burrow
