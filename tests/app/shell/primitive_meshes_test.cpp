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

TEST(PrimitiveMeshesTest, SpheresFollowTheirSurface) {
  for (const MeshVertex& v : PrimitiveMeshes::Build(PrimitiveShape::Sphere).vertices) {
    EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
  }
}

// The parts of a capsule fill its box exactly: caps as round as it is wide, the tube between them.
TEST(PrimitiveMeshesTest, CapsulePartsKeepRoundEnds) {
  struct Case {
    glm::vec3 size;
    float capHeight;   // world units along y of one cap sphere
    float tubeHeight;  // world units
  };
  const std::vector<Case> cases = {
      {{1, 2, 1}, 1.0f, 1.0f},     // the usual character capsule
      {{0.5f, 3, 1}, 0.5f, 2.5f},  // oval: the narrower width rounds the ends
      {{2, 1, 2}, 1.0f, 0.0f},     // shorter than wide: a squashed sphere
      {{1, 1, 1}, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const CapsuleParts parts = PrimitiveMeshes::Capsule(c.size);
    EXPECT_NEAR(parts.capScaleY * c.size.y, c.capHeight, 1e-5f);
    EXPECT_NEAR(parts.tubeScaleY * c.size.y, c.tubeHeight, 1e-5f);
    // Top of the upper cap reaches the top of the box.
    EXPECT_NEAR(parts.capOffsetY + parts.capScaleY * 0.5f, 0.5f, 1e-5f);
  }
  const CapsuleParts flat = PrimitiveMeshes::Capsule({1, 0, 1});
  EXPECT_EQ(flat.capScaleY, 0.0f);
  EXPECT_EQ(flat.tubeScaleY, 0.0f);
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
    // Later surfaces are lifted a hair so they draw over earlier ones where they overlap.
    sawSand |= v.color == LevelGroundBuilder::AreaColor(16) && v.position.y > -0.2f && v.position.y < -0.1f;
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
