#pragma once
// Small builders for UI tests: a canvas whose units are screen pixels, and nodes placed by centre.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow::test {

// 1000 x 2000 units, one pixel per unit.
inline constexpr glm::vec2 kScreen{1000.0f, 2000.0f};

// A child anchored at its parent's centre, centred at `offset` from it, of `size`.
inline UiNode& CentredChild(UiNode& parent, std::string_view name, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  node.Transform().anchoredPosition = offset;
  node.Transform().sizeDelta = size;
  return node;
}

inline void ExpectRectNear(const UiRect& actual, const UiRect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
  EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
  EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
  EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

}  // namespace burrow::test
