#pragma once
// What one loot stack holds.

#include <cstdint>

namespace burrow {

enum class DropType : int32_t {
  None = 0,
  Resource = 1,
  Item = 2,
};

}  // namespace burrow
