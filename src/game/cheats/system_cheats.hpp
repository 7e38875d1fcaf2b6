#pragma once
// The cheat groups of the systems that keep their cheats as their own plain data (so they need not
// know the cheats list): each turned into headings and cheats here.

#include <vector>

#include "game/cheats/i_cheat_list_entry.hpp"

namespace burrow {

class ISystem;

class SystemCheats {
 public:
  // The group `system` offers, title first; empty for a system without cheats.
  static std::vector<ICheatListEntry> Of(ISystem& system);
};

}  // namespace burrow
