/*
 * Checks that PolygonTriangulator fills an outline completely and gives no triangles for one
 * without area. The triangles are index triples into the outline passed in, so the tests can add
 * up their areas and compare the sum with the outline's own.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/polygon_triangulator.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace burrow {
namespace {

float TrianglesArea(const std::vector<glm::vec2>& outline,
                    const std::vector<std::array<uint32_t, 3>>& triangles) {
  float area = 0.0f;
  for (const auto& t : triangles) {
    // SignedArea2 is twice the area and positive for counter-clockwise corners. As each triangle
    // must be positive, a flipped or flat one cannot cancel out an overlap in the sum.
    const float a2 = PolygonTriangulator::SignedArea2({outline[t[0]], outline[t[1]], outline[t[2]]});
    EXPECT_GT(a2, 0.0f) << "every triangle counter-clockwise";
    area += a2 * 0.5f;
  }
  return area;
}

TEST(PolygonTriangulatorTest, CoversTheOutlineExactly) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> outline;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {"clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
      {"L shape", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}},
      {"comb",
       {{0, 0}, {9, 0}, {9, 5}, {7, 5}, {7, 1}, {5, 1}, {5, 5}, {3, 5}, {3, 1}, {1, 1}, {1, 5}, {0, 5}}},
      {"collinear and repeated points", {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
  };
  for (const Case& c : cases) {
    const auto triangles = PolygonTriangulator::Triangulate(c.outline);
    // The absolute value is needed for outlines given clockwise: that square has a signed double
    // area of -200 and must still yield 100. The L shape comes to 20 and the comb to 29.
    EXPECT_NEAR(TrianglesArea(c.outline, triangles),
                std::abs(PolygonTriangulator::SignedArea2(c.outline)) * 0.5f, 1e-3f)
        << c.name;
  }
}

TEST(PolygonTriangulatorTest, DegenerateOutlinesGiveNothing) {
  EXPECT_TRUE(PolygonTriangulator::Triangulate({}).empty());
  EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {0, 0}, {0, 0}, {0, 0}}).empty());
  EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {NAN, 1}, {2, 0}}).empty());
}

}  // namespace
}  // namespace burrow
#endif
