#pragma once
// The pictures the game's art holds, by sprite address: the resource and item icons the tables
// name, the upgrade icons, and the HUD's own pictures (hearts, the cargo bar, the damage vignette,
// the arrows and markers, the quest drawer). An image bound to any other address shows its default
// picture, and `burrow check` names the table cell that asks for it.

#include <span>
#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

// Every address RegisterUiSprites registers, sorted.
std::span<const std::string_view> UiSpriteAddresses();

void RegisterUiSprites(Assets& assets);

}  // namespace burrow
