#pragma once
// How a button answers the finger: a springy swell as soon as it is pressed, or a small hop once it
// has been clicked.

#include <cstdint>

namespace burrow {

enum class UIAnimationType : int32_t {
  EXPAND_SCALE = 0,
  MOVE_UP = 1,
};

}  // namespace burrow
