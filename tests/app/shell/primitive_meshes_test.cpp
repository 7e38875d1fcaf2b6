#ifndef BURROW_APP_ABSENT
#include "app/shell/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "app/shell/level_ground.hpp"

namespace burrow {
namespace {

TEST(PrimitiveMeshesTest, ShapesHaveTheirStandardSizesAndSoundTriangles) {
  for (int s = 0; s < PrimitiveMeshes::kShapeCount; ++s) {
    const auto shape = static_cast<PrimitiveShape>(s);
    const MeshData mesh = PrimitiveMeshes::Build(shape, 16);
    ASSERT_FALSE(mesh.indices.empty()) << s;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << s;
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << s;
    }
    for (const uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size()) << s;
    const glm::vec3 half = PrimitiveMeshes::HalfExtents(shape);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hi[axis], half[axis], 1e-4f) << "shape " << s << " axis " << axis;
      EXPECT_NEAR(lo[axis], -half[axis], 1e-4f) << "shape " << s << " axis " << axis;
    }
  }
}

TEST(PrimitiveMeshesTest, RoundShapesFollowTheirSurface) {
  for (const MeshVertex& v : PrimitiveMeshes::Build(PrimitiveShape::Sphere).vertices) {
    EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
  }
  // A capsule's points lie half a unit from its middle segment (y in -0.5..0.5).
  for (const MeshVertex& v : PrimitiveMeshes::Build(PrimitiveShape::Capsule).vertices) {
    const glm::vec3 axis{0.0f, std::clamp(v.position.y, -0.5f, 0.5f), 0.0f};
    EXPECT_NEAR(glm::length(v.position - axis), 0.5f, 1e-4f);
  }
}

TEST(LevelGroundTest, SurfacesAreFilledAndTintedByArea) {
  LevelFile level;
  level.surfaces.push_back(LevelSurface{"base", 32, 0.0f, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}});
  level.surfaces.push_back(LevelSurface{"sand", 16, -0.2f, {{20, 0}, {30, 0}, {25, 8}}});
  level.surfaces.push_back(LevelSurface{"broken", 16, 0.0f, {{0, 0}, {1, 1}}});
  level.walls.push_back(LevelWall{"rock", {5, 1, 5}, {2, 2, 2}, 30.0f});
  level.walls.push_back(LevelWall{"flat", {5, 1, 5}, {2, 0, 2}, 0.0f});
  const LevelGround ground = LevelGroundBuilder::Build(level);
  EXPECT_EQ(ground.surfaces.triangleCount(), 3u);
  EXPECT_EQ(ground.walls.triangleCount(), 12u) << "one box; the zero-height wall is left out";
  bool sawPlatform = false, sawSand = false;
  for (const MeshVertex& v : ground.surfaces.vertices) {
    sawPlatform |= v.color == LevelGroundBuilder::AreaColor(32) && v.position.y == 0.0f;
    sawSand |= v.color == LevelGroundBuilder::AreaColor(16) && v.position.y == -0.2f;
  }
  EXPECT_TRUE(sawPlatform);
  EXPECT_TRUE(sawSand);
}

TEST(LevelGroundTest, EveryAreaReadsDifferently) {
  const std::vector<int> areas = {1, 2, 8, 16, 32};
  for (size_t i = 0; i < areas.size(); ++i) {
    for (size_t j = i + 1; j < areas.size(); ++j) {
      EXPECT_NE(LevelGroundBuilder::AreaColor(areas[i]), LevelGroundBuilder::AreaColor(areas[j]));
    }
  }
  EXPECT_EQ(LevelGroundBuilder::AreaColor(1 | 32), LevelGroundBuilder::AreaColor(32));
}

}  // namespace
}  // namespace burrow
#endif
