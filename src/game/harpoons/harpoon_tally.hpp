#pragma once
// What one launcher's hooks did over a level, for the tallies logged when the level is cleaned.

#include <cstdint>
#include <string>

namespace burrow {

struct HarpoonTally {
  std::string rowId;
  int64_t hits = 0;
  int64_t kills = 0;
};

}  // namespace burrow
