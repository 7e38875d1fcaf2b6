/*
 * Generates primitive meshes one unit across, centred on the origin, with normals. Build picks the
 * shape and puts it together from small generators: quads, latitude bands, tubes and discs.
 * Triangles run counter-clockwise seen from the side their normals face, and a new generator has
 * to keep to that. HalfExtents and Capsule make no mesh; they give the measures that go with the
 * shapes.
 */
#include "app/shell/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace burrow {
namespace {

// Corners must come counter-clockwise as seen from the normal's side; the quad is split along a-c.
// Vertices are not shared between quads, so neighbouring box faces keep their own normals and the
// edges stay sharp.
void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (const glm::vec3& p : {a, b, c, d}) mesh.vertices.push_back(MeshVertex{p, normal});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Box() {
  MeshData mesh;
  const float h = 0.5f;
  AddQuad(mesh, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  AddQuad(mesh, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  AddQuad(mesh, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  AddQuad(mesh, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
  AddQuad(mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  AddQuad(mesh, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  return mesh;
}

// A latitude band of a sphere of `radius` from polar angle phi0 to phi1 (0 = north pole), its
// centre raised by `yOffset`: a whole sphere, or one cap of a capsule.
MeshData SphereBand(float radius, float phi0, float phi1, float yOffset, int segments, int rings) {
  MeshData mesh;
  for (int ring = 0; ring <= rings; ++ring) {
    const float phi = phi0 + (phi1 - phi0) * static_cast<float>(ring) / static_cast<float>(rings);
    // The last column repeats the first one's position, giving segments + 1 vertices per ring, so
    // the index loop needs no wrap-around.
    for (int s = 0; s <= segments; ++s) {
      const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      // This is the unit direction from the band's centre, so it serves as the normal and, scaled
      // by the radius, as the position.
      const glm::vec3 normal{std::cos(theta) * std::sin(phi), std::cos(phi), std::sin(theta) * std::sin(phi)};
      mesh.vertices.push_back(MeshVertex{normal * radius + glm::vec3(0.0f, yOffset, 0.0f), normal});
    }
  }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // Here a is on the upper ring and b straight below it. With 8 segments the stride is 9, so
      // ring 1, s = 2 gives a = 11 and b = 20. At a pole a whole ring falls on one point, and one
      // triangle of each pair there has no area.
      const uint32_t a = ring * stride + s;
      const uint32_t b = a + stride;
      mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
  }
  return mesh;
}

// An open tube of `radius` from y0 to y1.
MeshData Tube(float radius, float y0, float y1, int segments) {
  MeshData mesh;
  for (int s = 0; s <= segments; ++s) {
    const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 normal{std::cos(theta), 0.0f, std::sin(theta)};
    mesh.vertices.push_back(MeshVertex{{normal.x * radius, y1, normal.z * radius}, normal});
    mesh.vertices.push_back(MeshVertex{{normal.x * radius, y0, normal.z * radius}, normal});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
    // Each column stores its top vertex and then its bottom one, so column s starts at s * 2 and
    // the next column's pair is a + 2 and a + 3.
    const uint32_t a = s * 2;
    mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
  }
  return mesh;
}

// A flat disc of `radius` at height y facing `up` (+1) or down (-1).
MeshData Disc(float radius, float y, float up, int segments) {
  MeshData mesh;
  const glm::vec3 normal{0.0f, up, 0.0f};
  mesh.vertices.push_back(MeshVertex{{0.0f, y, 0.0f}, normal});
  for (int s = 0; s <= segments; ++s) {
    const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    mesh.vertices.push_back(MeshVertex{{std::cos(theta) * radius, y, std::sin(theta) * radius}, normal});
  }
  for (uint32_t s = 1; s <= static_cast<uint32_t>(segments); ++s) {
    // Angles run from +x toward +z, which is clockwise seen from above, so the upward disc takes
    // its rim points in reverse. The rim has segments + 1 points after the centre, which keeps s +
    // 1 in range.
    if (up > 0.0f) {
      mesh.indices.insert(mesh.indices.end(), {0u, s + 1, s});
    } else {
      mesh.indices.insert(mesh.indices.end(), {0u, s, s + 1});
    }
  }
  return mesh;
}

}  // namespace

MeshData PrimitiveMeshes::Build(PrimitiveShape shape, int segments) {
  // Fewer than three segments would enclose no area.
  segments = std::max(3, segments);
  switch (shape) {
    case PrimitiveShape::Box:
      return Box();
    case PrimitiveShape::Sphere:
    case PrimitiveShape::Capsule:
      // A capsule gets the same full sphere as a sphere does; its proportions come from Capsule.
      // There are half as many rings as segments, but at least two: 12 segments give 6 rings, 3
      // give 2.
      return SphereBand(0.5f, 0.0f, glm::pi<float>(), 0.0f, segments, std::max(2, segments / 2));
    case PrimitiveShape::Cylinder: {
      MeshData mesh = Tube(0.5f, -0.5f, 0.5f, segments);
      // The discs bring their own rim vertices, so the rim keeps a sideways normal for the tube
      // and a vertical one for the end.
      mesh.Append(Disc(0.5f, 0.5f, 1.0f, segments));
      mesh.Append(Disc(0.5f, -0.5f, -1.0f, segments));
      return mesh;
    }
    case PrimitiveShape::Plane: {
      MeshData mesh;
      AddQuad(mesh, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
      return mesh;
    }
    case PrimitiveShape::Disc:
      return Disc(0.5f, 0.0f, 1.0f, segments);
    case PrimitiveShape::Tube:
      return Tube(0.5f, -0.5f, 0.5f, segments);
  }
  // Reached only by a value outside the cases above, which is drawn as a box.
  return Box();
}

// Matches the meshes from Build: plane and disc lie flat at y = 0, and the others reach 0.5 along
// each axis.
glm::vec3 PrimitiveMeshes::HalfExtents(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Plane:
    case PrimitiveShape::Disc:
      return {0.5f, 0.0f, 0.5f};
    default:
      return glm::vec3(0.5f);
  }
}

// Splits a capsule's height between round caps and a straight tube, as fractions of that height.
// For size (1, 2, 1) the cap diameter is 1, so capScaleY = 0.5, tubeScaleY = 0.5 and capOffsetY =
// 0.25: a cap sphere centred at 0.25 with half height 0.25 ends exactly at 0.5. When the width
// reaches the height, the tube shrinks to 0 and a single sphere shape remains.
CapsuleParts PrimitiveMeshes::Capsule(const glm::vec3& size) {
  const float height = std::abs(size.y);
  // The negated test also catches NaN, and it keeps a zero height out of the divisions below.
  if (!(height > 0.0f)) return CapsuleParts{0.0f, 0.0f, 0.0f};
  // The ends are as round as the capsule is wide (the narrower way, for an oval one).
  const float width = std::min(std::abs(size.x), std::abs(size.z));
  const float cap = std::min(width, height);  // diameter of the cap sphere along y
  CapsuleParts parts;
  parts.capScaleY = cap / height;
  parts.tubeScaleY = std::max(0.0f, height - cap) / height;
  parts.capOffsetY = parts.tubeScaleY * 0.5f;
  return parts;
}

}  // namespace burrow
