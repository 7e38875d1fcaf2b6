#pragma once
// Which HUD layer of the main canvas a view lives on: the rear one under everything tappable
// (labels over world objects, the cargo bar) or the front one (buttons, the header).

#include <cstdint>

namespace burrow {

enum class HudLayer : uint8_t {
  Rear = 0,
  Front = 1,
};

}  // namespace burrow
