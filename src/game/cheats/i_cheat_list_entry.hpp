#pragma once
// A row of the cheats list: a group heading or a cheat.

#include <variant>

#include "game/cheats/cheat_entry.hpp"
#include "game/cheats/cheat_title.hpp"

namespace burrow {

using ICheatListEntry = std::variant<CheatTitle, CheatEntry>;

}  // namespace burrow
