#pragma once
// Where a transform puts its object in the world, read once for a collider's shape: its turn,
// its lossy scale and a way to place local points. Building a shape asks for all three; asked one
// by one, each walks the transform (and its parents) again. An object at the root of the scene
// (most of a level's colliders) is read straight from its local pose, with the same arithmetic as
// Transform's own, so shapes come out as Transform would place them; a child asks its transform.
// An object standing square to the world is not turned at all (see StandsSquare).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/collision/collision_geometry.hpp"
#include "engine/scene/transform.hpp"

namespace burrow::collision {

class WorldPose {
 public:
  explicit WorldPose(const Transform& transform) : _transform(transform) {
    if (transform.parent() == nullptr) {
      _position = transform.localPosition();
      _rotation = transform.localRotation();
      _scale = transform.localScale();
      _root = true;
    } else {
      _rotation = transform.rotation();
      _scale = transform.lossyScale();
    }
    _turned = !StandsSquare(_rotation);
  }

  const glm::quat& rotation() const { return _rotation; }
  const glm::vec3& lossyScale() const { return _scale; }
  // Whether the rotation turns anything (it is not the identity).
  bool turned() const { return _turned; }
  // Transform::TransformPoint.
  [[gnu::always_inline]] glm::vec3 TransformPoint(const glm::vec3& local) const {
    if (_root) {
      const glm::vec3 scaled = _scale * local;
      return _position + (_turned ? _rotation * scaled : scaled);
    }
    return _transform.TransformPoint(local);
  }

 private:
  const Transform& _transform;
  glm::vec3 _position{0.0f};
  glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _scale{1.0f};
  bool _root = false;
  bool _turned = false;
};

}  // namespace burrow::collision
