/*
 * Works out world poses on demand by recursing up the parent chain from local position, rotation
 * and scale. World setters go the other way, converting into the parent's space before storing.
 * SetParent keeps the parent pointer and the parent's child list in step, then has the game object
 * refresh its active state.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"

namespace burrow {
namespace {

// A divisor near zero gives 0 rather than infinity, so a flattened axis stays finite.
float SafeDivide(float a, float b) {
  return std::abs(b) < 1e-12f ? 0.0f : a / b;
}

glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
  return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

}  // namespace

glm::vec3 Transform::position() const {
  return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

glm::quat Transform::rotation() const {
  return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

// Multiplies scales per axis and ignores rotation, so it is only approximate under rotated,
// unevenly scaled parents.
glm::vec3 Transform::lossyScale() const {
  return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

void Transform::setPosition(const glm::vec3& worldPosition) {
  _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
  MarkChanged();
}

void Transform::setRotation(const glm::quat& worldRotation) {
  const glm::quat r = glm::normalize(worldRotation);
  _localRotation = _parent ? glm::normalize(glm::inverse(_parent->rotation()) * r) : r;
  MarkChanged();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  const glm::vec3 inParent = _localPosition + _localRotation * (_localScale * local);
  return _parent ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost parent first. Unrotated root at x = 1, scale 2:
// world 5 gives (5 - 1) / 2 = 2.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  const glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return SafeDivide(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  const glm::vec3 direction = worldPoint - position();
  const float length = glm::length(direction);
  if (length < 1e-6f) return;
  const glm::vec3 forward = direction / length;
  glm::vec3 up = worldUp;
  // An up parallel to forward defines no roll; looking straight up swaps in Z, and X if Z is
  // parallel too.
  if (glm::length(glm::cross(forward, up)) < 1e-6f) up = glm::vec3(0, 0, 1);
  if (glm::length(glm::cross(forward, up)) < 1e-6f) up = glm::vec3(1, 0, 0);
  setRotation(glm::quatLookAtLH(forward, glm::normalize(up)));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == _parent) return;
  // Refusing a cycle keeps every walk up the parents finite.
  if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) return;
  // Read before relinking, as these depend on the old parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (_parent != nullptr) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  _parent = parent;
  MarkChanged();
  if (_parent != nullptr) _parent->_children.push_back(this);
  if (keepWorld) {
    // World scale 6 under a parent of scale 2 becomes local 3.
    _localScale = _parent ? SafeDivide(worldScale, _parent->lossyScale()) : worldScale;
    MarkChanged();
    setRotation(worldRotation);
    setPosition(worldPosition);
  }
  // Last, because behaviour callbacks may run here and should see the final pose.
  gameObject().RefreshActive();
}

Transform* Transform::Find(std::string_view name) const {
  for (Transform* child : _children) {
    if (child->gameObject().name() == name) return child;
  }
  return nullptr;
}

bool Transform::UnchangedSince(uint64_t stamp) const {
  // Ancestors count too, since moving one moves this transform.
  for (const Transform* t = this; t != nullptr; t = t->_parent) {
    if (t->_changeStamp > stamp) return false;
  }
  return true;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace burrow
