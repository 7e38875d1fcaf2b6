#pragma once
// The world's objects: gates across the passages, the Goo farm, and their HUD views and window.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kGateAddress = "World/Gate";
inline constexpr std::string_view kGooFarmAddress = "World/GooFarm";
inline constexpr std::string_view kFarmViewAddress = "UI/FarmView";
inline constexpr std::string_view kFarmWindowAddress = "UI/FarmWindow";

void RegisterWorldPrefabs(Assets& assets);

}  // namespace burrow
