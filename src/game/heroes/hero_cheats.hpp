#pragma once
// The heroes system's debug cheats as plain data: a group title and its entries, each with a name,
// a tooltip and the text entry it asks for (title, description, starting value, the pattern of
// characters the entry refuses) with what to do with the submitted text. The cheats window lists
// them and shows the text entry.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace burrow {

struct HeroCheatTextEntry {
  std::string title;
  std::string description;
  std::string startingValue;
  std::string limitRegex;  // characters matching it are refused ("[^0-9]": digits only)
  std::function<void(std::string_view text)> onSubmit;
};

struct HeroCheatEntry {
  std::string name;
  std::string tooltip;
  HeroCheatTextEntry textEntry;
};

struct HeroCheatGroup {
  std::string title;
  std::vector<HeroCheatEntry> entries;
};

}  // namespace burrow
