#pragma once
// A system that offers debug cheats: its group, title first.

#include <vector>

#include "game/cheats/i_cheat_list_entry.hpp"

namespace burrow {

class ICheatSystem {
 public:
  virtual ~ICheatSystem() = default;
  virtual std::vector<ICheatListEntry> PrepareCheats() = 0;
};

}  // namespace burrow
