#pragma once
// One cheat of the list: what the player taps and what it does. The callback gets the UI service it
// may ask for a number, a choice or a confirmation.

#include <functional>
#include <string>

namespace burrow {

class ICheatUIManager;

struct CheatEntry {
  std::string Name;
  std::string Tooltip;
  std::function<void(ICheatUIManager&)> Callback;
};

}  // namespace burrow
