#pragma once
// How urgently a camera navigation wants the screen: higher is shown first, equals in arrival order.

#include <cstdint>

namespace burrow {

enum class NavigationPriority : int32_t {
  Default = 0,
  // The first-run guidance: shown before anything else waiting.
  Tutorial = 1,
};

}  // namespace burrow
