#pragma once
// The upgrade filter a building's or farm's prefab sets (the Forge's "Hero", the Goo farm's
// "WormFarm"), read from the prefab itself so a check of a level sees what a placed object shows when
// the level leaves the filter alone.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

// Builds the prefab at `address` and takes it down again at once; nothing when no prefab has that
// address or it holds neither an upgrade building nor a farm.
std::optional<std::string> PrefabUpgradeFilterOf(Assets& assets, std::string_view address);

}  // namespace burrow
