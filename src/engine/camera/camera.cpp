/*
 * Holds the camera's pose and lens settings and derives the matrices, point conversions, rays and
 * culling volume from them on each call, with nothing cached. The setters refuse or clamp values
 * that would spoil the maths, and the rotation stays a unit quaternion so that its conjugate can
 * serve as its inverse. Screen conversions go through viewport coordinates, and the visibility
 * tests build a fresh frustum each time.
 */
#include "engine/camera/camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/camera/screen.hpp"

namespace burrow {
namespace {

// Keeps a projection finite for points level with the camera.
float NonZeroDepth(float depth) {
  // Small enough to leave ordinary depths alone; the sign is kept so a point just behind the
  // camera still divides by a negative depth.
  constexpr float kTiny = 1e-20f;
  if (std::fabs(depth) >= kTiny) return depth;
  return depth < 0.0f ? -kTiny : kTiny;
}

}  // namespace

void Camera::setFieldOfView(float degrees) {
  // Clamping would let NaN through, since every comparison with it is false.
  if (std::isnan(degrees)) return;
  _fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

float Camera::aspect() const {
  if (_aspect > 0.0f) return _aspect;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::setAspect(float widthOverHeight) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(widthOverHeight > 0.0f) || !std::isfinite(widthOverHeight)) return;
  _aspect = widthOverHeight;
}

void Camera::ResetAspect() {
  _aspect = 0.0f;
}

void Camera::setNearClipPlane(float distance) {
  if (std::isnan(distance)) return;
  _near = std::max(distance, kMinNearClipPlane);
}

void Camera::setFarClipPlane(float distance) {
  if (std::isnan(distance)) return;
  _far = distance;
}

// Keeps far beyond near whatever order the two were set in, as the projection divides by their
// difference. With near 0.3 and far 0 it gives 0.30103. The stored far value is untouched, so
// lowering near later brings it back into use.
float Camera::farUsed() const {
  return std::max(_far, _near * 1.0001f + 0.001f);
}

float Camera::tanHalfFov() const {
  return std::tan(glm::radians(_fieldOfView) * 0.5f);
}

// A quaternion of zero, NaN or infinite length has no usable direction, so the previous rotation
// stays.
void Camera::setRotation(const glm::quat& rotation) {
  const float length = glm::length(rotation);
  if (!(length > 0.0f) || !std::isfinite(length)) return;
  _rotation = rotation / length;
}

void Camera::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  setPosition(position);
  setRotation(rotation);
}

int Camera::pixelWidth() const {
  return Screen::width();
}
int Camera::pixelHeight() const {
  return Screen::height();
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // The inverse of the camera's pose: move the eye to the origin first, then undo the rotation.
  return glm::mat4_cast(glm::conjugate(_rotation)) * glm::translate(glm::mat4(1.0f), -_position);
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect(), _near, farUsed());
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::conjugate(_rotation) * (world - _position);
  const float depth = NonZeroDepth(local.z);
  // Half the height of the view at this depth. With a 90 degree field of view and aspect 1, a
  // local point (1, 0, 2) has half extents of 2, so x is 0.5 + 0.5 * 1 / 2 = 0.75 and y is 0.5.
  const float halfHeight = tanHalfFov() * depth;
  const float halfWidth = halfHeight * aspect();
  // Returns the true depth, not the adjusted one, so callers can still test its sign.
  return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const float halfHeight = tanHalfFov() * viewport.z;
  const float halfWidth = halfHeight * aspect();
  // Viewport 0..1 becomes -1..1 across the view, then scales to the half extents at that depth,
  // reversing WorldToViewportPoint.
  const glm::vec3 local{(2.0f * viewport.x - 1.0f) * halfWidth, (2.0f * viewport.y - 1.0f) * halfHeight,
                        viewport.z};
  return _position + _rotation * local;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
          screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
          viewport.z};
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  const float tanHalf = tanHalfFov();
  const glm::vec3 local{(2.0f * viewport.x - 1.0f) * tanHalf * aspect(), (2.0f * viewport.y - 1.0f) * tanHalf,
                        1.0f};
  const glm::vec3 world = _rotation * local;
  // The local direction has z = 1, so scaling it by near lands exactly on the near plane, even off
  // centre. Normalising before that step would put the origin short of the plane towards the
  // edges.
  return {_position + world * _near, glm::normalize(world)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 viewport = ScreenToViewportPoint(glm::vec3(screen, 0.0f));
  return ViewportPointToRay(glm::vec2(viewport));
}

// Planes come in the order left, right, bottom, top, near, far. A left normal of (1, 0, tx)
// accepts points where x + tx * z >= 0, which is the left edge of the view.
Frustum Camera::frustum() const {
  const float ty = tanHalfFov();
  const float tx = ty * aspect();
  // Inward normals in camera space; the four sides pass through the eye.
  const glm::vec3 normals[6] = {glm::normalize(glm::vec3(1.0f, 0.0f, tx)),
                                glm::normalize(glm::vec3(-1.0f, 0.0f, tx)),
                                glm::normalize(glm::vec3(0.0f, 1.0f, ty)),
                                glm::normalize(glm::vec3(0.0f, -1.0f, ty)),
                                glm::vec3(0.0f, 0.0f, 1.0f),
                                glm::vec3(0.0f, 0.0f, -1.0f)};
  // Measured from the eye: near accepts z - near >= 0 and far accepts far - z >= 0.
  const float offsets[6] = {0.0f, 0.0f, 0.0f, 0.0f, -_near, farUsed()};
  Frustum result;
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 normal = _rotation * normals[i];
    // Subtracting the dot with the position moves each plane from the eye to its place in the
    // world.
    result.planes[static_cast<std::size_t>(i)] = {normal, offsets[i] - glm::dot(normal, _position)};
  }
  return result;
}

bool Camera::IsVisible(const glm::vec3& center, float radius) const {
  return frustum().IntersectsSphere(center, radius);
}

bool Camera::IsBoxVisible(const glm::vec3& center, const glm::vec3& extents) const {
  return frustum().IntersectsBox(center, extents);
}

}  // namespace burrow
