#pragma once
// The save system's debug cheats as plain data: a group title and its entries, each with a name, a
// tooltip and what it does. The cheats window lists them.

#include <functional>
#include <string>
#include <vector>

namespace burrow {

struct SaveCheatEntry {
  std::string name;
  std::string tooltip;
  std::function<void()> callback;
};

struct SaveCheatGroup {
  std::string title;
  std::vector<SaveCheatEntry> entries;
};

}  // namespace burrow
