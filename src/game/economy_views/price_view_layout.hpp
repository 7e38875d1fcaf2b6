#pragma once
// The sizes of a price view's frame: the art is drawn for one entry, and every further entry adds
// one row of height below it. The inner-corner frame sits a fixed margin outside the frame.

#include <cstddef>

#include <glm/vec2.hpp>

namespace burrow::PriceViewLayout {

inline constexpr glm::vec2 BASE_SIZE{256.0f, 256.0f};
inline constexpr float PRICE_ENTRY_HEIGHT = 70.0f;
inline constexpr float INNER_CORNER_SIZE_DELTA = 30.0f;

inline glm::vec2 FrameSize(size_t entryCount) {
  glm::vec2 size = BASE_SIZE;
  if (entryCount >= 2) size.y += static_cast<float>(entryCount - 1) * PRICE_ENTRY_HEIGHT;
  return size;
}

inline glm::vec2 InnerCornerSize(size_t entryCount) {
  return FrameSize(entryCount) + glm::vec2(INNER_CORNER_SIZE_DELTA);
}

}  // namespace burrow::PriceViewLayout
