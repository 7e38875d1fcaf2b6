#pragma once
// Triangle meshes on the CPU, ready to upload: the primitive shapes the game's prefabs are built
// from, and the level's ground. Positions in the mesh's own space (world Y up), unit normals,
// per-vertex colours that the draw's material colour multiplies.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace burrow {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles, three per face

  size_t triangleCount() const { return indices.size() / 3; }
  // Appends another mesh (its indices shifted).
  void Append(const MeshData& other);
};

}  // namespace burrow
