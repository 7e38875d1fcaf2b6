#pragma once
// A MeshData uploaded to the GPU (vertex array, vertex and index buffers), drawn as triangles.
// Needs the GL context current for its whole life.

#include <cstdint>

#include "app/shell/mesh_data.hpp"

namespace burrow {

class GpuMesh {
 public:
  GpuMesh() = default;
  explicit GpuMesh(const MeshData& mesh);
  ~GpuMesh();
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Draw() const;
  bool empty() const { return _indexCount == 0; }

  // Attribute slots shared by the shaders: position, normal, colour.
  static constexpr unsigned kPositionSlot = 0;
  static constexpr unsigned kNormalSlot = 1;
  static constexpr unsigned kColorSlot = 2;

 private:
  void Release();
  unsigned _vao = 0;
  unsigned _vbo = 0;
  unsigned _ibo = 0;
  int32_t _indexCount = 0;
};

}  // namespace burrow
