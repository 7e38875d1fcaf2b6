/*
 * Implements the rectangle tests and the mapping between local and canvas space.
 */
#include "engine/ui/ui_geometry.hpp"

#include <glm/common.hpp>

namespace burrow {

bool UiRect::Contains(glm::vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

UiRect UiRect::Intersect(const UiRect& other) const {
  const glm::vec2 lo = glm::max(min, other.min);
  // Raising the upper corner to lo prevents negative sizes: 0 to 10 against 20 to 30 gives 20 to
  // 20.
  const glm::vec2 hi = glm::max(lo, glm::min(max, other.max));
  return UiRect{lo, hi};
}

glm::vec2 UiAffine::Inverse(glm::vec2 canvasPoint) const {
  const glm::vec2 d = canvasPoint - offset;
  return glm::vec2(scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f);
}

UiRect UiAffine::Apply(const UiRect& local) const {
  const glm::vec2 a = Apply(local.min);
  const glm::vec2 b = Apply(local.max);
  // A negative scale swaps the corners, so they are sorted again.
  return UiRect{glm::min(a, b), glm::max(a, b)};
}

}  // namespace burrow
