#pragma once
// A heading of the cheats list: the name of the group of cheats that follows it.

#include <string>

namespace burrow {

struct CheatTitle {
  std::string Title;
};

}  // namespace burrow
