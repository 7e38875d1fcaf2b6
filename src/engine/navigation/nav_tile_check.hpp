#pragma once
// Structure checks of a packed Detour tile that comes from outside the running build (a cache
// file). Detour trusts tile data completely: counts and indices in it are used to reach into the
// data unchecked, so a damaged tile would read out of bounds instead of failing. Internal to
// engine/navigation.

#include <optional>
#include <span>
#include <string>

namespace burrow::nav {

// Why the data is not a tile our builder could have made for grid cell (x, z); nothing when every
// count, size and index in it is consistent.
std::optional<std::string> CheckTileData(std::span<const unsigned char> data, int x, int z);

}  // namespace burrow::nav
