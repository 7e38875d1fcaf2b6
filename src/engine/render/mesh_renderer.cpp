/*
 * Describes a primitive as a size and an offset in local space, and derives its world bounds and
 * draw matrix from the object's matrix. Both apply the same offset and size, so the culling box
 * and the drawn shape agree.
 */
#include "engine/render/mesh_renderer.hpp"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace burrow {

const char* PrimitiveName(Primitive primitive) {
  switch (primitive) {
    case Primitive::Box:
      return "Box";
    case Primitive::Sphere:
      return "Sphere";
    case Primitive::Capsule:
      return "Capsule";
    case Primitive::Cylinder:
      return "Cylinder";
    case Primitive::Plane:
      return "Plane";
    case Primitive::Disc:
      return "Disc";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

MeshRenderer::MeshRenderer(Primitive primitive, const glm::vec3& size)
    : Renderer(RendererKind::Mesh), _primitive(primitive), _size(glm::abs(size)) {}

void MeshRenderer::setSize(const glm::vec3& size) {
  _size = glm::abs(size);
}

glm::vec3 MeshRenderer::localExtents() const {
  const bool flat = _primitive == Primitive::Plane || _primitive == Primitive::Disc;
  return {_size.x * 0.5f, flat ? 0.0f : _size.y * 0.5f, _size.z * 0.5f};
}

Bounds MeshRenderer::bounds() const {
  return TransformBounds(objectToWorldMatrix(), _offset, localExtents());
}

glm::mat4 MeshRenderer::localToWorldMatrix() const {
  const bool flat = _primitive == Primitive::Plane || _primitive == Primitive::Disc;
  // Flat shapes ignore size.y; a Y scale of 1 keeps it from affecting the matrix.
  const glm::vec3 scale{_size.x, flat ? 1.0f : _size.y, _size.z};
  // Points are scaled first and offset second, so size doesn't stretch the offset: with size.x 4
  // and offset.x 1, unit x 0.5 lands at local 3.
  return glm::scale(glm::translate(objectToWorldMatrix(), _offset), scale);
}

}  // namespace burrow
