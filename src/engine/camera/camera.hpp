#pragma once
// The game's perspective camera: where it stands, where it looks and how wide, and the projections
// between the world and the screen that the camera rig, the HUD billboards and taps rely on.
//
// Conventions (the same as the scene's transforms): world Y is up; the camera looks along its local
// +Z, its local +X is screen right and +Y screen up (a left-handed frame). Viewport coordinates run
// 0..1 from the bottom-left corner of the screen to the top-right; screen coordinates are pixels,
// origin bottom-left. The camera covers the whole Screen.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/frustum.hpp"
#include "engine/camera/ray.hpp"

namespace burrow {

class Camera {
 public:
  static constexpr float kDefaultFieldOfView = 60.0f;
  static constexpr float kMinFieldOfView = 0.01f;
  static constexpr float kMaxFieldOfView = 179.0f;
  static constexpr float kMinNearClipPlane = 0.0001f;

  // Vertical field of view in degrees, kept within kMinFieldOfView..kMaxFieldOfView (values outside
  // are clamped; NaN is ignored).
  float fieldOfView() const { return _fieldOfView; }
  void setFieldOfView(float degrees);

  // Width over height. Follows the Screen unless set; a value that is not positive and finite is
  // ignored. ResetAspect goes back to following the Screen.
  float aspect() const;
  void setAspect(float widthOverHeight);
  void ResetAspect();

  // Clip distances along forward, world units. Near is kept at or above kMinNearClipPlane; the far
  // plane used is never closer than just past the near one.
  float nearClipPlane() const { return _near; }
  float farClipPlane() const { return _far; }
  void setNearClipPlane(float distance);
  void setFarClipPlane(float distance);

  // World pose. The rotation is kept normalised.
  const glm::vec3& position() const { return _position; }
  const glm::quat& rotation() const { return _rotation; }
  void setPosition(const glm::vec3& position) { _position = position; }
  void setRotation(const glm::quat& rotation);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
  glm::vec3 forward() const { return _rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
  glm::vec3 right() const { return _rotation * glm::vec3(1.0f, 0.0f, 0.0f); }
  glm::vec3 up() const { return _rotation * glm::vec3(0.0f, 1.0f, 0.0f); }

  // The Screen's size in pixels.
  int pixelWidth() const;
  int pixelHeight() const;

  // World to camera space (x right, y up, z forward).
  glm::mat4 worldToCameraMatrix() const;
  // Camera space to OpenGL clip space (depth -1 at the near plane, +1 at the far plane).
  glm::mat4 projectionMatrix() const;

  // Viewport point (x, y in 0..1 across the view) of a world point; z is its distance in front of the
  // camera along forward. Points behind the camera (z <= 0) get meaningless x and y.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  // As above in screen pixels; z unchanged.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The world point at viewport (x, y) and distance z in front of the camera along forward.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

  // The ray through a viewport or screen point: it starts on the near plane and has unit direction.
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  // The visible volume in world space, and the visibility of renderer bounds.
  Frustum frustum() const;
  bool IsVisible(const glm::vec3& center, float radius) const;
  bool IsBoxVisible(const glm::vec3& center, const glm::vec3& extents) const;

 private:
  float farUsed() const;
  float tanHalfFov() const;

  float _fieldOfView = kDefaultFieldOfView;
  float _aspect = 0.0f;  // 0: follow the Screen
  float _near = 0.3f;
  float _far = 1000.0f;
  glm::vec3 _position{0.0f};
  glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace burrow
