#include "engine/navigation/neighbour_grid.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace burrow {
namespace {

using Point = NeighbourGrid::Point;

struct Near {
  std::uint32_t index;
  float distSq;
};

// The answer by looking at everybody, ordered the way the grid promises.
std::vector<Near> BruteForce(const std::vector<Point>& points, std::uint32_t self, float range,
                             int maxCount) {
  std::vector<Near> all;
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    if (i == self) continue;
    const float dx = points[i].x - points[self].x;
    const float dz = points[i].z - points[self].z;
    const float d = dx * dx + dz * dz;
    if (d > range * range) continue;
    if (std::abs(points[i].y - points[self].y) >= (points[i].height + points[self].height) * 0.5f) continue;
    all.push_back({i, d});
  }
  std::sort(all.begin(), all.end(), [](const Near& a, const Near& b) {
    return a.distSq < b.distSq || (a.distSq == b.distSq && a.index < b.index);
  });
  if (all.size() > static_cast<size_t>(maxCount)) all.resize(static_cast<size_t>(maxCount));
  return all;
}

// Crowds of several shapes against the answer by brute force: dense, sparse and spread over a
// huge area (the grid must widen its cells), on two floors, with duplicates (ties).
TEST(NeighbourGridTest, FindsTheNearestInRangeLikeLookingAtEverybody) {
  struct Scene {
    const char* name;
    int count;
    float spread;    // half size of the square the points are scattered over
    float range;     // search range (some searches ask for twice the built range)
    bool twoFloors;  // half of the points 3 units below the others
    bool duplicates;
  };
  const Scene scenes[] = {
      {"dense", 600, 8.0f, 1.4f, false, false},
      {"sparse", 300, 100.0f, 1.4f, false, false},
      {"kilometres apart", 200, 50000.0f, 2.0f, false, false},
      {"two floors", 400, 6.0f, 1.5f, true, false},
      {"stacked on each other", 120, 1.0f, 1.0f, false, true},
  };
  std::mt19937 rng(7);
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    std::uniform_real_distribution<float> across(-scene.spread, scene.spread);
    std::vector<Point> points;
    for (int i = 0; i < scene.count; ++i) {
      Point p{across(rng), 0.0f, across(rng), 2.0f};
      if (scene.twoFloors && i % 2 == 1) p.y = -3.0f;
      if (scene.duplicates && i % 3 == 1) p = points.back();
      points.push_back(p);
    }
    NeighbourGrid grid;
    grid.Build(points, scene.range);
    for (const float range : {scene.range, scene.range * 2.0f}) {
      for (std::uint32_t i = 0; i < points.size(); ++i) {
        std::uint32_t indices[6];
        float dist[6];
        const int count = grid.Nearest(i, range, 6, indices, dist);
        const std::vector<Near> expected = BruteForce(points, i, range, 6);
        ASSERT_EQ(count, static_cast<int>(expected.size())) << "point " << i;
        for (int k = 0; k < count; ++k) {
          EXPECT_EQ(indices[k], expected[k].index) << "point " << i << ", neighbour " << k;
          EXPECT_FLOAT_EQ(dist[k], expected[k].distSq);
        }
      }
    }
  }
}

TEST(NeighbourGridTest, EmptyAndOutOfRangeAsksFindNothing) {
  NeighbourGrid grid;
  grid.Build({}, 1.0f);
  std::uint32_t indices[6];
  float dist[6];
  EXPECT_EQ(grid.Nearest(0, 1.0f, 6, indices, dist), 0);
  grid.Build({Point{0, 0, 0, 2}, Point{0.5f, 0, 0, 2}}, 1.0f);
  EXPECT_EQ(grid.Nearest(0, 1.0f, 6, indices, dist), 1);
  EXPECT_EQ(grid.Nearest(2, 1.0f, 6, indices, dist), 0);  // no such point
  EXPECT_EQ(grid.Nearest(0, 0.0f, 6, indices, dist), 0);
  EXPECT_EQ(grid.Nearest(0, 1.0f, 0, indices, dist), 0);
}

}  // namespace
}  // namespace burrow
