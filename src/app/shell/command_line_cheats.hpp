#pragma once
// `burrow --cheat "<entry name>"`: the named debug cheats, run once the level's first frame is done
// (its systems exist only then), each through the command its cell in the cheats window runs when
// tapped. Every name is checked before any runs, so a typo changes nothing.

#include <string>
#include <vector>

namespace burrow {

class CommandLineCheats {
 public:
  static constexpr int kUnknownCheatExitCode = 2;

  // Runs `names` in order on the running level; 0 when all ran. An unknown name (or a level
  // without cheats) is logged with the known names and gives kUnknownCheatExitCode, running none.
  static int Run(const std::vector<std::string>& names);
};

}  // namespace burrow
