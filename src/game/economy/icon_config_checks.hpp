#pragma once
// The configuration check of the icons the tables name: every iconAddress of the resources, items
// and upgrades tables must be a sprite the game's art holds, else the HUD and the windows would
// show the default picture there. One error per cell, naming the table, the row's line and the
// column, in the table's own entry of the check (so the table counts once):
//
//   ConfigCheckRegistry registry;
//   AddEconomyConfigChecks(registry);
//   AddIconConfigChecks(registry, [&assets](std::string_view a) { return assets.HasSprite(a); });
//
// An empty cell is not a problem: it asks for the default picture.

#include <functional>
#include <string_view>

#include "game/config/config_check.hpp"
#include "game/economy/economy_config_checks.hpp"

namespace burrow {

// Whether the game has a sprite at that address (Assets::HasSprite once the level's assets are
// registered).
using SpriteLookup = std::function<bool(std::string_view address)>;

void AddIconConfigChecks(ConfigCheckRegistry& registry, SpriteLookup isSprite,
                         const EconomyConfigAddresses& addresses = {});

}  // namespace burrow
