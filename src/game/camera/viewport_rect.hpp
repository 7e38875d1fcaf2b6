#pragma once
// A rectangle in normalised screen coordinates (0..1 from the bottom-left corner of the screen).

#include <glm/vec2.hpp>

namespace burrow {

struct ViewportRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // Left and bottom edges inside, right and top edges outside.
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

}  // namespace burrow
