#pragma once
// A box turned with the object: size (full edge lengths) in local units, each axis scaled by the
// matching axis of the object's lossy scale.

#include <glm/vec3.hpp>

#include "engine/collision/collider.hpp"
#include "engine/collision/collision_geometry.hpp"

namespace burrow {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f))
      : Collider(collision::ShapeKind::Box), _size(size) {}

  const glm::vec3& size() const { return _size; }
  // Local units; any edge zero or negative makes the collider degenerate (reported, ignored).
  void setSize(const glm::vec3& size);

 private:
  std::string_view TypeName() const override { return "BoxCollider"; }

  glm::vec3 _size;
};

}  // namespace burrow
