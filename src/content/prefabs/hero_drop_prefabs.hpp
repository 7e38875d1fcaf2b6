#pragma once
// The pile the hero leaves where he dies and the countdown over it. Node names are read by outside
// checks:
//   Hero_Drop/Model/{Sack,Flap,Strap,Beacon,Light}   the teal sack of cargo and its red beacon
//   Hero_Drop/Zone(/Ring)                            its interaction zone and the zone's ring
//   HeroDropView/Timer                                the countdown text ("1m", "59s", "0s")

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kHeroDropAddress = "Heroes/Hero_Drop";
inline constexpr std::string_view kHeroDropViewAddress = "UI/HeroDropView";

// Registers "Heroes/Hero_Drop" (a HeroDropController) and "UI/HeroDropView" (a HeroDropView on
// the rear HUD layer; made bare, with a warning, without a canvas).
void RegisterHeroDropPrefabs(Assets& assets);

}  // namespace burrow
