#pragma once
// Component-wise closeness of vectors, so a failure names the axis that is off.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

namespace burrow::test {

inline void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace burrow::test
