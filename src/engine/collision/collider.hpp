#pragma once
// A solid volume on a game object, on the object's layer: something triggers notice and queries
// find. While the collider is enabled and its object is active it belongs to the running game's
// Physics (joining when it becomes live, leaving when it is disabled, deactivated or destroyed, which
// ends its trigger contacts with an exit). A trigger collider reports contacts to the behaviours of
// both objects: OnTriggerEnter / OnTriggerStay / OnTriggerExit(the other collider).
//
// The shape follows the transform: centre offset in local space, rotated with the object and
// scaled by its lossy scale (the concrete kinds say how). A collider with a zero or negative size is
// reported once and ignored until its size is positive again.

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/collision/bounds.hpp"
#include "engine/scene/behaviour.hpp"

namespace burrow {

class Physics;
namespace collision {
enum class ShapeKind : uint8_t;
}  // namespace collision

class Collider : public Behaviour {
 public:
  ~Collider() override;

  // Offset of the shape's centre from the object, in the object's local space (scaled and rotated
  // with it).
  const glm::vec3& center() const { return _center; }
  void setCenter(const glm::vec3& center);

  // A trigger reports contacts and is passed through; queries find it unless told to ignore triggers,
  // ray casts never stop on it.
  bool isTrigger() const { return _isTrigger; }
  void setIsTrigger(bool isTrigger);

  // The world box around the shape as it stands now; zero extents at the centre when the collider is
  // degenerate.
  Bounds bounds() const;

  // Currently part of a physics world (enabled, on an active object, with an engine running).
  bool isInWorld() const { return _world != nullptr; }

  // Sphere, box or capsule: which of the concrete kinds this is.
  collision::ShapeKind kind() const { return _kind; }

 protected:
  explicit Collider(collision::ShapeKind kind) : _kind(kind) {}
  // Concrete kinds call this when their size changes, so queries see the new shape.
  void ShapeChanged();

 private:
  friend class Physics;

  // "SphereCollider", ... for messages.
  virtual std::string_view TypeName() const = 0;

  void OnEnable() final;
  void OnDisable() final;

  // Which concrete kind this is: shapes are built from it (collider_shape.hpp), without a call
  // per collider.
  const collision::ShapeKind _kind;
  glm::vec3 _center{0.0f};
  bool _isTrigger = false;
  Physics* _world = nullptr;  // set while registered
  uint32_t _serial = 0;       // registration number while registered (orders contacts)
  bool _degenerateReported = false;
};

}  // namespace burrow
