#pragma once
// A box that blocks the navigation mesh under it while enabled on an active object: the polygons it
// covers (and the agent radius around it) stop being walkable, so a closed gate cuts its passage.
// Disabling it gives the ground back at once. The box follows its object (centre offset in local
// space, size scaled by the object's scale, turned with its yaw); it is cut again when the object has
// moved more than moveThreshold or turned, checked after every frame's late update.

#include <glm/vec3.hpp>

#include "engine/navigation/nav_handle.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/scene/behaviour.hpp"

namespace burrow {

class Navigation;

class NavMeshObstacle final : public Behaviour {
 public:
  explicit NavMeshObstacle(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f))
      : _size(size), _center(center) {}
  ~NavMeshObstacle() override;

  // Full size of the box in the object's local space (before its scale).
  const glm::vec3& size() const { return _size; }
  void setSize(const glm::vec3& size);
  const glm::vec3& center() const { return _center; }
  void setCenter(const glm::vec3& center);
  // Distance the object must move before the mesh is cut again (default 0.1 world units).
  float moveThreshold() const { return _moveThreshold; }
  void setMoveThreshold(float distance) { _moveThreshold = distance > 0.0f ? distance : 0.0f; }

  // The box as cut into the mesh now (world space).
  NavBox box() const { return _box; }
  // Cutting the mesh now (enabled, on an active object, with an engine running).
  bool isCarving() const { return static_cast<bool>(_handle); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  NavBox WorldBox() const;
  // Re-cuts when the object moved or turned enough (or always, when forced).
  void Pull(bool force);
  void Leave();

  glm::vec3 _size;
  glm::vec3 _center;
  float _moveThreshold = 0.1f;
  Navigation* _navigation = nullptr;
  NavObstacleHandle _handle;
  NavBox _box;
};

}  // namespace burrow
