#pragma once
// A primitive mesh drawn in its material's colour with flat lighting: the stand-in for every model of
// the game (characters, enemies, worm segments, buildings, loot). The primitive is fitted into a box
// of `size` local units centred at `offset` in the object's local space, and follows the object's
// scale and rotation:
//   Box       edge lengths size.x, size.y, size.z
//   Sphere    diameters along the three axes (an ellipsoid when they differ)
//   Capsule   along local Y: total height size.y, diameters size.x and size.z, rounded ends
//   Cylinder  along local Y: height size.y, diameters size.x and size.z, flat ends
//   Plane     a size.x by size.z rectangle in the local XZ plane, facing +Y (size.y is ignored)
//   Disc      an ellipse of diameters size.x and size.z in the local XZ plane, facing +Y

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/renderer.hpp"

namespace burrow {

enum class Primitive { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4, Disc = 5 };

// "Box", "Sphere", ... for messages and level files.
const char* PrimitiveName(Primitive primitive);

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(Primitive primitive = Primitive::Box, const glm::vec3& size = glm::vec3(1.0f));

  Primitive primitive() const { return _primitive; }
  void setPrimitive(Primitive primitive) { _primitive = primitive; }
  // Local units; negative components are taken as their magnitude.
  const glm::vec3& size() const { return _size; }
  void setSize(const glm::vec3& size);
  const glm::vec3& offset() const { return _offset; }
  void setOffset(const glm::vec3& offset) { _offset = offset; }

  // Half sizes of the box the primitive fills, in local units (y is 0 for flat primitives).
  glm::vec3 localExtents() const;
  Bounds bounds() const override;
  // Maps the unit primitive (centred at the origin, size 1 on each of its axes) into the world: what
  // the app multiplies its unit meshes by.
  glm::mat4 localToWorldMatrix() const;

 private:
  Primitive _primitive;
  glm::vec3 _size;
  glm::vec3 _offset{0.0f};
};

}  // namespace burrow
