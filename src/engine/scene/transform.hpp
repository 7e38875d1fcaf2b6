#pragma once
// Position, rotation and scale of a game object, relative to its parent; the parent/child tree of the
// scene. World is Y up, forward is +Z, right is +X (left-handed, as game programmers know it).

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.hpp"

namespace burrow {

class Transform final : public Component {
 public:
  const glm::vec3& localPosition() const { return _localPosition; }
  const glm::quat& localRotation() const { return _localRotation; }
  const glm::vec3& localScale() const { return _localScale; }
  void setLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    MarkChanged();
  }
  void setLocalRotation(const glm::quat& r) {
    _localRotation = glm::normalize(r);
    MarkChanged();
  }
  void setLocalScale(const glm::vec3& s) {
    _localScale = s;
    MarkChanged();
  }

  glm::vec3 position() const;
  glm::quat rotation() const;
  // World scale ignoring skew, as the engines report it.
  glm::vec3 lossyScale() const;
  void setPosition(const glm::vec3& worldPosition);
  void setRotation(const glm::quat& worldRotation);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
  }
  void Translate(const glm::vec3& worldOffset) { setPosition(position() + worldOffset); }
  // Turns the forward axis towards a world point (no-op when the point is where we stand).
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  Transform* parent() const { return _parent; }
  // Re-parents; with keepWorld the world pose is kept, else the local pose is. Null parents to the
  // scene root. A parent inside our own subtree is refused (it would make a cycle).
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
  // A direct child by object name, or null.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Every transform's local pose and parent changes are stamped from one clock, so whoever keeps
  // something worked out from a world pose can tell whether it still holds by comparing stamps up
  // the parent chain, without redoing the arithmetic. ChangeClock() is the latest stamp handed out.
  static uint64_t ChangeClock() { return s_changeClock.load(std::memory_order_relaxed); }
  // Whether neither this transform nor any of its parents changed after the clock read `stamp`.
  bool UnchangedSince(uint64_t stamp) const;

 private:
  friend class GameObject;
  friend class Scene;

  void MarkChanged() { _changeStamp = s_changeClock.fetch_add(1, std::memory_order_relaxed) + 1; }

  static inline std::atomic<uint64_t> s_changeClock{0};
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  uint64_t _changeStamp = s_changeClock.fetch_add(1, std::memory_order_relaxed) + 1;
};

}  // namespace burrow
