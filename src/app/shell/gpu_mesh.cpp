/*
 * Owns one vertex array with its vertex and index buffers, from upload to deletion. Ownership is
 * exclusive: a move hands over the GL names and zeroes the source, so they are deleted once. An
 * index count of 0 marks an empty mesh, which holds no GL objects and draws nothing.
 */
#include "app/shell/gpu_mesh.hpp"

#include <cstddef>
#include <utility>

#include "app/shell/gl_api.hpp"

namespace burrow {

GpuMesh::GpuMesh(const MeshData& mesh) {
  // Without indices nothing is created, and the names stay 0.
  if (mesh.indices.empty()) return;
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ibo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the vertex array, so that must be bound here; Draw then
  // needs to bind only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(kPositionSlot);
  glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kNormalSlot);
  glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(kColorSlot);
  glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  glBindVertexArray(0);
  _indexCount = static_cast<int32_t>(mesh.indices.size());
}

GpuMesh::~GpuMesh() {
  Release();
}

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : _vao(std::exchange(other._vao, 0)),
      _vbo(std::exchange(other._vbo, 0)),
      _ibo(std::exchange(other._ibo, 0)),
      _indexCount(std::exchange(other._indexCount, 0)) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
  // Without this check, assigning a mesh to itself would delete its own buffers.
  if (this != &other) {
    Release();
    _vao = std::exchange(other._vao, 0);
    _vbo = std::exchange(other._vbo, 0);
    _ibo = std::exchange(other._ibo, 0);
    _indexCount = std::exchange(other._indexCount, 0);
  }
  return *this;
}

void GpuMesh::Release() {
  // The three names are created together, so one check covers them all. Zeroing them below makes a
  // repeated call harmless.
  if (_vao == 0) return;
  glDeleteBuffers(1, &_ibo);
  glDeleteBuffers(1, &_vbo);
  glDeleteVertexArrays(1, &_vao);
  _vao = _vbo = _ibo = 0;
  _indexCount = 0;
}

void GpuMesh::Draw() const {
  if (_indexCount == 0) return;
  glBindVertexArray(_vao);
  // With an index buffer bound, the null pointer means byte offset 0 in it.
  glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace burrow
