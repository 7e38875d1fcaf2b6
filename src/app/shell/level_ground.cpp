/*
 * Builds two vertex-coloured meshes from a parsed level, one for the surfaces and one for the
 * walls. Each surface outline is triangulated and laid flat at its height; each wall is a unit box
 * whose vertices are moved into world space here.
 */
#include "app/shell/level_ground.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "app/shell/polygon_triangulator.hpp"
#include "app/shell/primitive_meshes.hpp"

namespace burrow {
namespace {

constexpr int kWalkable = 1;
constexpr int kNotWalkable = 2;
constexpr int kUnderground = 8;
constexpr int kWorm = 16;
constexpr int kPlatform = 32;
constexpr float kOverlapLift = 0.02f;  // world units

}  // namespace

glm::vec4 LevelGroundBuilder::AreaColor(int area) {
  // A mask can carry several bits, so the order of the tests decides: 1 | 32 = 33 gives the
  // platform colour, and adding 2 turns it into the not-walkable one.
  if (area & kNotWalkable) return {0.42f, 0.22f, 0.20f, 1.0f};
  if (area & kUnderground) return {0.30f, 0.22f, 0.16f, 1.0f};
  if (area & kWorm) return {0.86f, 0.72f, 0.46f, 1.0f};
  if (area & kPlatform) return {0.56f, 0.58f, 0.62f, 1.0f};
  if (area & kWalkable) return {0.45f, 0.62f, 0.36f, 1.0f};
  return {0.5f, 0.5f, 0.5f, 1.0f};
}

LevelGround LevelGroundBuilder::Build(const LevelFile& level) {
  LevelGround ground;
  float lift = 0.0f;
  for (const LevelSurface& surface : level.surfaces) {
    const auto triangles = PolygonTriangulator::Triangulate(surface.outline);
    // Skipped before the lift grows, so an outline without triangles leaves no gap in height.
    if (triangles.empty()) continue;
    const glm::vec4 color = AreaColor(surface.area);
    const auto base = static_cast<uint32_t>(ground.surfaces.vertices.size());
    // Where surfaces overlap at one height the later one decides the area, so it is drawn on top:
    // each is lifted a hair above the ones before it.
    for (const glm::vec2& point : surface.outline) {
      // Every outline point is stored, even one the triangulator dropped, because the triangle
      // indices count positions in the full outline.
      ground.surfaces.vertices.push_back(
          MeshVertex{{point.x, surface.height + lift, point.y}, {0.0f, 1.0f, 0.0f}, color});
    }
    lift += kOverlapLift;
    for (const auto& triangle : triangles) {
      for (const uint32_t index : triangle) ground.surfaces.indices.push_back(base + index);
    }
  }
  const MeshData unitBox = PrimitiveMeshes::Build(PrimitiveShape::Box);
  for (const LevelWall& wall : level.walls) {
    // Written as a negated test so that NaN sizes are skipped too. A zero size would leave the
    // matrix below without an inverse.
    if (!(wall.size.x > 0.0f && wall.size.y > 0.0f && wall.size.z > 0.0f)) continue;
    glm::mat4 model = glm::translate(glm::mat4(1.0f), wall.center);
    // Positive yaw turns +z toward +x, as the level file and navigation have it.
    model = glm::rotate(model, glm::radians(wall.yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    model = glm::scale(model, wall.size);
    // Uneven scaling would tilt normals transformed by the model matrix itself; the inverse
    // transpose keeps them perpendicular to their faces.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    MeshData box = unitBox;
    for (MeshVertex& vertex : box.vertices) {
      vertex.position = glm::vec3(model * glm::vec4(vertex.position, 1.0f));
      vertex.normal = glm::normalize(normalMatrix * vertex.normal);
      vertex.color = {0.48f, 0.40f, 0.34f, 1.0f};
    }
    ground.walls.Append(box);
  }
  return ground;
}

}  // namespace burrow
